#pragma once
// The settings store as one INI file per application in the user's configuration directory:
// <config>/<application>/<application>.ini, with a group per section. Only an ordinary file of
// at most maximumFileSize bytes is read; any other file at that name (a FIFO, a device, a larger
// file, one the user may not read) reads as holding no values and is never written over, so
// that a write to it fails naming the file.

#include "platform/settings_store.h"

namespace platform::qt {

class QtSettingsStore : public platform::SettingsStore {
public:
    static constexpr qint64 maximumFileSize = 256 * 1024;

    // An empty root means the user's configuration directory: $XDG_CONFIG_HOME where that is an
    // absolute path, ~/.config otherwise.
    explicit QtSettingsStore(QString root = QString());

    QString read(const QString& application, const QString& section, const QString& key,
                 const QString& defaultValue) const override;
    void write(const QString& application, const QString& section,
               const std::vector<SettingsEntry>& entries) override;

    QString fileFor(const QString& application) const;

private:
    QString root_;
};

} // namespace platform::qt
