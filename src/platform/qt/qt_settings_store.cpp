#include "platform/qt/qt_settings_store.h"

#include "platform/runtime_error.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace platform::qt {
namespace {

QString settingsKey(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

QtSettingsStore::QtSettingsStore(QString root) : root_(std::move(root))
{
    if (root_.isEmpty())
        root_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString QtSettingsStore::fileFor(const QString& application) const
{
    return QDir(root_).filePath(application + QLatin1Char('/') + application + QLatin1String(".ini"));
}

QString QtSettingsStore::read(const QString& application, const QString& section,
                              const QString& key, const QString& defaultValue) const
{
    const QSettings settings(fileFor(application), QSettings::IniFormat);
    const QVariant value = settings.value(settingsKey(section, key));
    if (!value.isValid())
        return defaultValue;
    // A hand-edited value with commas reads back as a list; it is still the text that was there.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

void QtSettingsStore::write(const QString& application, const QString& section, const QString& key,
                            const QString& value)
{
    const QString file = fileFor(application);
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(settingsKey(section, key), value);
    settings.sync();
    // A format error is about what was read: the file is rewritten whole all the same.
    if (settings.status() == QSettings::AccessError) {
        throw RuntimeError(QStringLiteral("Cannot save the settings to %1: the file or its folder cannot be written")
                               .arg(file));
    }
}

} // namespace platform::qt
