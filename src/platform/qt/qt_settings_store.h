#pragma once
// The settings store as one INI file per application in the user's configuration directory:
// $XDG_CONFIG_HOME/<application>/<application>.ini, with a group per section.

#include "platform/settings_store.h"

namespace platform::qt {

class QtSettingsStore : public platform::SettingsStore {
public:
    // An empty root means the user's configuration directory.
    explicit QtSettingsStore(QString root = QString());

    QString read(const QString& application, const QString& section, const QString& key,
                 const QString& defaultValue) const override;
    void write(const QString& application, const QString& section, const QString& key,
               const QString& value) override;

    QString fileFor(const QString& application) const;

private:
    QString root_;
};

} // namespace platform::qt
