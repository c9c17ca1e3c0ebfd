#pragma once
// The per-user settings store: text values addressed by application, section and key. A write
// reaches the store at once and throws RuntimeError when it cannot.

#include <QString>

namespace platform {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual QString read(const QString& application, const QString& section, const QString& key,
                         const QString& defaultValue) const = 0;
    virtual void write(const QString& application, const QString& section, const QString& key,
                       const QString& value) = 0;
};

} // namespace platform
