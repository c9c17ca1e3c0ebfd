#include "platform/qt/qt_application.h"

#include "platform/posix/file_name.h"
#include "platform/qt/std_text.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <climits>
#include <string>
#include <unistd.h>

namespace platform::qt {
namespace {

// The executable's folder as the bytes the file system holds, whatever they are: the toolkit's
// own answer is lost for a name that is not UTF-8 (it then gives an empty path, and the notes
// would be sought at the root). Empty where the link cannot be read.
std::string executableFolder()
{
    std::string executable(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", executable.data(), executable.size());
    if (length <= 0 || std::size_t(length) == executable.size())
        return {};
    executable.resize(std::size_t(length));
    return executable.substr(0, std::max<std::size_t>(executable.rfind('/'), 1));
}

} // namespace

std::u16string QtApplication::programDirectory() const
{
    const std::string folder = executableFolder();
    if (folder.empty())
        return toStdText(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    return platform::fileNameFromNative(folder);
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
