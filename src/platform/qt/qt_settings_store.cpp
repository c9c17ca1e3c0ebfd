/*
 * Keeps settings in one INI file per application and holds no values in memory between calls, so
 * each read parses the file afresh. A write loads the current values, changes one and saves the
 * whole set. Both find the file through fileFor and the entry through settingsKey, so a change to
 * either form leaves values already saved out of reach.
 */
#include "platform/qt/qt_settings_store.h"

#include "platform/ini_text.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform::qt {
namespace {

QString settingsKey(const QString& section, const QString& key)
{
    // Section "Font" and key "Size" give "Font/Size".
    return section + QLatin1Char('/') + key;
}

// The file's keys and values; a missing or unreadable file holds none.
QMap<QString, QString> valuesIn(const QString& file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return {};
    return platform::parseIniText(QString::fromUtf8(input.readAll()));
}

} // namespace

QtSettingsStore::QtSettingsStore(QString root) : root_(std::move(root))
{
    if (root_.isEmpty())
        root_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString QtSettingsStore::fileFor(const QString& application) const
{
    // Root "/r" and application "app" give "/r/app/app.ini".
    return QDir(root_).filePath(application + QLatin1Char('/') + application + QLatin1String(".ini"));
}

QString QtSettingsStore::read(const QString& application, const QString& section,
                              const QString& key, const QString& defaultValue) const
{
    // The default also stands in when the file cannot be opened, since the map is then empty.
    return valuesIn(fileFor(application)).value(settingsKey(section, key), defaultValue);
}

// The file is replaced whole, with every other value it held kept as its text.
void QtSettingsStore::write(const QString& application, const QString& section, const QString& key,
                            const QString& value)
{
    const QString file = fileFor(application);
    QMap<QString, QString> values = valuesIn(file);
    values.insert(settingsKey(section, key), value);
    const QString folder = QFileInfo(file).path();
    // mkpath makes missing parents too, and succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        throw RuntimeError(QStringLiteral("Cannot save the settings to %1: the folder %2 cannot be created")
                               .arg(file, folder));
    platform::saveTextAtomically(file, {platform::iniText(values)}, platform::TextEncoding::Utf8);
}

} // namespace platform::qt
