#pragma once
// The per-user settings store: text values addressed by application, section and key. One write
// stores its keys together, in their order, so that the store holds all of them or, when the
// write throws RuntimeError, none.

#include <QString>
#include <vector>

namespace platform {

struct SettingsEntry {
    QString key;
    QString value;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual QString read(const QString& application, const QString& section, const QString& key,
                         const QString& defaultValue) const = 0;
    // Of two entries of one key, the later one is stored.
    virtual void write(const QString& application, const QString& section,
                       const std::vector<SettingsEntry>& entries) = 0;
};

} // namespace platform
