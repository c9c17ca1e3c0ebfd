#include "platform/qt/qt_application.h"

#include <QCoreApplication>
#include <QDir>

namespace platform::qt {

QString QtApplication::programDirectory() const
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

bool QtApplication::previousInstance()
{
    return instance_.anotherIsRunning(programDirectory());
}

Version QtApplication::version() const
{
    return {QUILLET_VERSION_MAJOR, QUILLET_VERSION_MINOR, QUILLET_VERSION_PATCH};
}

void QtApplication::endProgram()
{
    ended_ = true;
    QCoreApplication::exit(0);
}

} // namespace platform::qt
