#pragma once
// The settings store in the registry of the user: a string value per key under
// HKEY_CURRENT_USER\<root>\<application>\<section>. A value that is missing, or is not a string,
// reads as the default. One write opens the key once and sets its entries in their order; when
// one of them cannot be set, those already set get back what they held, so the key holds all of
// the write or none of it.

#include "platform/settings_store.h"

#include <string>
#include <vector>

namespace platform::win32 {

class RegistrySettingsStore : public SettingsStore {
public:
    explicit RegistrySettingsStore(std::u16string root = u"Software") : root_(std::move(root)) {}

    std::u16string read(const std::u16string& application, const std::u16string& section,
                        const std::u16string& key, const std::u16string& defaultValue) const override;
    // Of two entries of one key, the later one is stored.
    void write(const std::u16string& application, const std::u16string& section,
               const std::vector<SettingsEntry>& entries) override;

    // The key's path below HKEY_CURRENT_USER.
    std::u16string keyFor(const std::u16string& application, const std::u16string& section) const;

private:
    std::u16string root_;
};

} // namespace platform::win32
