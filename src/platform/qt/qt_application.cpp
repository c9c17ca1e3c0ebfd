#include "platform/qt/qt_application.h"

#include "platform/file_name.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <climits>
#include <string>
#include <unistd.h>

namespace platform::qt {

// The link to the executable gives the bytes of its name; the toolkit's own answer is lost for a
// name that is not UTF-8 (it then gives an empty path, and the notes would be sought at the root).
QString QtApplication::programDirectory() const
{
    std::string executable(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", executable.data(), executable.size());
    if (length <= 0 || std::size_t(length) == executable.size())
        return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    executable.resize(std::size_t(length));
    const std::size_t slash = executable.rfind('/');
    return platform::fileNameFromNative(std::string_view(executable).substr(0, std::max<std::size_t>(slash, 1)));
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
