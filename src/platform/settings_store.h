#pragma once
// The per-user settings store: text values addressed by application, section and key. One write
// stores its keys together, in their order, so that the store holds all of them or, when the
// write throws RuntimeError, none.

#include <string>
#include <vector>

namespace platform {

struct SettingsEntry {
    std::u16string key;
    std::u16string value;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual std::u16string read(const std::u16string& application, const std::u16string& section,
                                const std::u16string& key, const std::u16string& defaultValue) const = 0;
    // Of two entries of one key, the later one is stored.
    virtual void write(const std::u16string& application, const std::u16string& section,
                       const std::vector<SettingsEntry>& entries) = 0;
};

} // namespace platform
