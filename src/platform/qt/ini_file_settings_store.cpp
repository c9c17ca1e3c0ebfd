#include "platform/qt/ini_file_settings_store.h"

#include "platform/ini_text.h"
#include "platform/posix/file_descriptor.h"
#include "platform/qt/std_text.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::qt {
namespace {

std::u16string settingsKey(const std::u16string& section, const std::u16string& key)
{
    return section + u'/' + key;
}

std::u16string valueOf(const IniValues& values, const std::u16string& section, const std::u16string& key,
                       const std::u16string& defaultValue)
{
    const auto found = values.find(settingsKey(section, key));
    return found == values.end() ? defaultValue : found->second;
}

// What a settings file holds; a file that is there but cannot be read holds no values and says
// why it cannot be read.
struct FileValues {
    IniValues values;
    QString unreadable;
};

FileValues unreadableFile(const QString& reason)
{
    return {{}, reason};
}

FileValues systemFailure(int error)
{
    return unreadableFile(QStringLiteral("it cannot be read (%1)").arg(qt_error_string(error)));
}

FileValues notAnOrdinaryFile()
{
    return unreadableFile(QStringLiteral("it is not an ordinary file"));
}

FileValues tooLarge()
{
    return unreadableFile(
        QStringLiteral("it is larger than %1 KB").arg(IniFileSettingsStore::maximumFileSize / 1024));
}

// Reads at most one byte more than the limit, so that a file that grows while it is read, or one
// whose size says nothing (as in /proc), is still caught.
FileValues valuesFrom(int fd)
{
    QByteArray bytes(IniFileSettingsStore::maximumFileSize + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + size, size_t(bytes.size() - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return systemFailure(errno);
        if (got == 0)
            break;
        size += got;
    }
    if (size > IniFileSettingsStore::maximumFileSize)
        return tooLarge();
    bytes.truncate(size);
    return {platform::parseIniText(stdView(QString::fromUtf8(bytes))), {}};
}

// The file's type is known before it is opened, so that opening a FIFO cannot wait for a writer
// and a device is never opened; the opened file is checked again, as the name may have been
// given to another file meanwhile. Nothing at the name (a link to nothing included) holds no
// values and may be written.
FileValues valuesIn(const QString& file)
{
    const QByteArray path = QFile::encodeName(file);
    struct stat status {};
    if (::stat(path.constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileValues{} : systemFailure(errno);
    if (!S_ISREG(status.st_mode))
        return notAnOrdinaryFile();
    if (status.st_size > IniFileSettingsStore::maximumFileSize)
        return tooLarge();
    const platform::FileDescriptor opened(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!opened.valid())
        return systemFailure(errno);
    return ::fstat(opened.get(), &status) != 0 ? systemFailure(errno)
        : S_ISREG(status.st_mode)              ? valuesFrom(opened.get())
                                               : notAnOrdinaryFile();
}

// As the base directory convention has it: a relative $XDG_CONFIG_HOME is ignored.
QString userConfigDirectory()
{
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QLatin1String("/.config");
}

} // namespace

IniFileSettingsStore::IniFileSettingsStore(QString root) : root_(std::move(root))
{
    if (root_.isEmpty())
        root_ = userConfigDirectory();
}

QString IniFileSettingsStore::fileFor(const QString& application) const
{
    return QDir(root_).filePath(application + QLatin1Char('/') + application + QLatin1String(".ini"));
}

std::u16string IniFileSettingsStore::read(const std::u16string& application, const std::u16string& section,
                                          const std::u16string& key, const std::u16string& defaultValue) const
{
    const QString file = fileFor(toQString(application));
    if (!holding_)
        return valueOf(valuesIn(file).values, section, key, defaultValue);
    if (!held_ || held_->file != file)
        held_ = HeldValues{file, valuesIn(file).values};
    return valueOf(held_->values, section, key, defaultValue);
}

// The file is replaced whole, once, with every other value it held kept as its text.
void IniFileSettingsStore::write(const std::u16string& application, const std::u16string& section,
                                 const std::vector<SettingsEntry>& entries)
{
    held_.reset();
    const QString file = fileFor(toQString(application));
    FileValues held = valuesIn(file);
    if (!held.unreadable.isEmpty())
        throw RuntimeError(toStdText(QStringLiteral("Cannot save the settings to %1: %2, so it is left as it is")
                               .arg(file, held.unreadable)));
    for (const SettingsEntry& entry : entries)
        held.values.insert_or_assign(settingsKey(section, entry.key), entry.value);
    const QString text = toQString(platform::iniText(held.values));
    // A file that the next start would not read is not written.
    if (text.toUtf8().size() > maximumFileSize)
        throw RuntimeError(toStdText(QStringLiteral("Cannot save the settings to %1: they would be larger than %2 KB")
                               .arg(file)
                               .arg(maximumFileSize / 1024)));
    const QString folder = QFileInfo(file).path();
    if (!QDir().mkpath(folder))
        throw RuntimeError(toStdText(QStringLiteral("Cannot save the settings to %1: the folder %2 cannot be created")
                               .arg(file, folder)));
    platform::saveTextAtomically(platform::qt::stdView(file), {stdView(text)}, platform::TextEncoding::Utf8);
}

} // namespace platform::qt
