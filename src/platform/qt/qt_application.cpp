#include "platform/qt/qt_application.h"

#include <QCoreApplication>
#include <QDir>
#include <filesystem>

namespace platform::qt {
namespace {

// The executable's folder as the bytes the file system holds, whatever they are, so that the
// guard finds the folder even where its name is no valid text.
std::string executableFolder()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : executable.parent_path().string();
}

} // namespace

QString QtApplication::programDirectory() const
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

bool QtApplication::previousInstance()
{
    return instance_.anotherIsRunning(executableFolder());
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
