/*
 * Reads and writes string values below HKEY_CURRENT_USER, and undoes a write when one of its
 * entries fails. keyFor builds the path that read and write open, and OpenKey closes the handle on
 * return as well as when fail throws. read answers with the default when the key or value cannot
 * be had. write creates the key if needed, notes each old value before setting the new one, and on
 * a failure puts the noted values back before it throws.
 */
#include "platform/win32/registry_settings_store.h"

#include "platform/win32/system_error.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

#include <optional>

namespace platform::win32 {
namespace {

// Owns an open key and closes it at the end of the scope. Copying is deleted because two owners
// would close one handle twice. Construct it only after the open call has succeeded.
class OpenKey {
public:
    explicit OpenKey(HKEY key) : key_(key) {}
    ~OpenKey() { RegCloseKey(key_); }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    HKEY get() const { return key_; }

private:
    HKEY key_;
};

// The string value of a key, empty when it is missing or of another type.
std::optional<std::u16string> stringValue(HKEY key, const std::u16string& name)
{
    DWORD size = 0;
    // An expandable string comes back as stored, its %NAME% parts untouched. A value of a type not
    // listed makes the call fail, which gives an empty result.
    const DWORD types = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
    for (;;) {
        // Without a buffer the call only reports the size in bytes. It is asked again in each
        // round, since another program can change the value between the two calls.
        if (RegGetValueW(key, nullptr, wideText(name), types, nullptr, nullptr, &size) != ERROR_SUCCESS)
            return std::nullopt;
        // The extra unit also covers an odd byte count, which the division rounds down: 7 bytes
        // give 4 units, a buffer of 8 bytes.
        std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
        DWORD got = DWORD(data.size() * sizeof(wchar_t));
        const LSTATUS status = RegGetValueW(key, nullptr, wideText(name), types, nullptr, data.data(), &got);
        if (status == ERROR_MORE_DATA) {
            size = got; // the value grew meanwhile
            continue;
        }
        if (status != ERROR_SUCCESS)
            return std::nullopt;
        // The size counts the final null character.
        data.resize(got / sizeof(wchar_t));
        // Stored data may end in more than one null, so all are dropped: "ab" with its null is 6
        // bytes, 3 units, and 2 remain.
        while (!data.empty() && data.back() == L'\0')
            data.pop_back();
        return fromWide(data);
    }
}

LSTATUS setStringValue(HKEY key, const std::u16string& name, const std::u16string& value)
{
    // The size is in bytes and takes in the final null: 3 units make (3 + 1) * 2 = 8.
    return RegSetValueExW(key, wideText(name), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          DWORD((value.size() + 1) * sizeof(char16_t)));
}

} // namespace

std::u16string RegistrySettingsStore::keyFor(const std::u16string& application,
                                             const std::u16string& section) const
{
    return root_ + u'\\' + application + u'\\' + section;
}

std::u16string RegistrySettingsStore::read(const std::u16string& application,
                                           const std::u16string& section, const std::u16string& key,
                                           const std::u16string& defaultValue) const
{
    HKEY opened = nullptr;
    // Opening, unlike creating, adds no key to the registry, so reading a setting never saved
    // leaves no trace.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wideText(keyFor(application, section)), 0, KEY_QUERY_VALUE,
                      &opened) != ERROR_SUCCESS)
        return defaultValue;
    const OpenKey held(opened);
    return stringValue(held.get(), key).value_or(defaultValue);
}

void RegistrySettingsStore::write(const std::u16string& application, const std::u16string& section,
                                  const std::vector<SettingsEntry>& entries)
{
    const std::u16string path = keyFor(application, section);
    const std::u16string where = u"HKEY_CURRENT_USER\\" + path;
    HKEY created = nullptr;
    // The right to query is needed besides the right to set, because the old values are read
    // through this same handle.
    const LSTATUS opened = RegCreateKeyExW(HKEY_CURRENT_USER, wideText(path), 0, nullptr, 0,
                                           KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &created, nullptr);
    if (opened != ERROR_SUCCESS)
        fail(u"Cannot save the settings to " + where + u": " + systemMessage(DWORD(opened)));
    const OpenKey key(created);

    struct Earlier {
        std::u16string name;
        std::optional<std::u16string> value;
    };
    std::vector<Earlier> earlier;
    for (const SettingsEntry& entry : entries) {
        // Noted before the set, so the entry that fails is in the list too. With A=1 and A=2
        // written over a stored A=0, the list holds 0, then 1; going backwards sets 1, then 0.
        earlier.push_back({entry.key, stringValue(key.get(), entry.key)});
        const LSTATUS status = setStringValue(key.get(), entry.key, entry.value);
        if (status == ERROR_SUCCESS)
            continue;
        // Undone newest first, so that a key written twice gets its first value back.
        for (auto undo = earlier.rbegin(); undo != earlier.rend(); ++undo) {
            if (undo->value)
                setStringValue(key.get(), undo->name, *undo->value);
            else
                RegDeleteValueW(key.get(), wideText(undo->name));
        }
        // status still holds the code of the failed set, as the undo loop does not assign it.
        fail(u"Cannot save the setting " + entry.key + u" to " + where + u": " +
             systemMessage(DWORD(status)) + u", so none of the settings was saved");
    }
}

} // namespace platform::win32
