/*
 * Tests the settings store on the real registry, under a root key that belongs to this process and
 * is deleted after each test. Values are written in batches and read back through the store; one
 * test goes around it to plant a value of another type. Together they fix the rules for a batch:
 * later entries win, values not named stay, and a failure changes nothing.
 */
#include "platform/win32/registry_settings_store.h"

#include "platform/runtime_error.h"
#include "platform/win32/windows_api.h"

#include <gtest/gtest.h>

using platform::win32::RegistrySettingsStore;
using platform::SettingsEntry;

namespace {

const std::u16string app = u"Quillet";
const std::u16string section = u"Screen Layout";

std::u16string number(unsigned long value)
{
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

// Each test has a root key of its own, gone afterwards.
class RegistrySettingsStoreTest : public testing::Test {
protected:
    // Deletes the key with all its subkeys, also after a failed test. The result is ignored, since
    // a test may have written nothing.
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(root.c_str())); }

    // The default is a marker that no test stores, so a missing value can be told from one stored
    // empty.
    std::u16string read(const std::u16string& key) const { return store.read(app, section, key, u"<default>"); }

    // Tests may run side by side in one prefix.
    std::u16string root = u"Software\\Quillet tests\\" + number(GetCurrentProcessId());
    // Must stay below root: members are initialised in the order they are declared, and the store
    // is built from root.
    RegistrySettingsStore store{root};
};

std::u16string repeated(char16_t unit, std::size_t count)
{
    return std::u16string(count, unit);
}

} // namespace

TEST(RegistrySettingsStoreLocation, TheUsersSoftwareKey)
{
    // Compares the key's name only; nothing is written to the user's own settings.
    EXPECT_EQ(RegistrySettingsStore().keyFor(app, section), u"Software\\Quillet\\Screen Layout");
}

TEST_F(RegistrySettingsStoreTest, ValuesReadBackAsWritten)
{
    // Covers an empty value, line breaks, signs that a text format might need to escape, a
    // character made of two UTF-16 units, and 100000 units, which take 200000 bytes.
    const std::vector<SettingsEntry> entries = {
        {u"WindowTop", u"1125"},
        {u"Empty", u""},
        {u"FontName", u"MS Sans Serif"},
        {u"Lines", u"one\r\ntwo\nthree"},
        {u"Signs", u"a=b;c\\d,\"e\" [f]"},
        {u"Wide", u"Gr\u00f6\u00dfe \u2713 \U0001D11E"},
        {u"Long", repeated(u'x', 100000)},
    };
    store.write(app, section, entries);
    for (const SettingsEntry& entry : entries) {
        SCOPED_TRACE(std::string(entry.key.begin(), entry.key.end()));
        EXPECT_EQ(read(entry.key), entry.value);
    }
}

TEST_F(RegistrySettingsStoreTest, MissingValuesAndKeysReadAsTheDefault)
{
    // Three ways to be missing: here nothing has been written yet, then the section exists without
    // the value, then the section itself does not exist.
    EXPECT_EQ(read(u"WindowTop"), u"<default>");
    store.write(app, section, {{u"WindowTop", u"1"}});
    EXPECT_EQ(read(u"WindowLeft"), u"<default>");
    EXPECT_EQ(store.read(app, u"Other section", u"WindowTop", u"<default>"), u"<default>");
}

TEST_F(RegistrySettingsStoreTest, ValueOfAnotherTypeReadsAsTheDefault)
{
    // Writing through the store first creates the key, which RegOpenKeyExW does not do.
    store.write(app, section, {{u"WindowTop", u"1"}});
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(store.keyFor(app, section).c_str()),
                            0, KEY_SET_VALUE, &key),
              ERROR_SUCCESS);
    const DWORD number = 7;
    RegSetValueExW(key, L"WindowTop", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    RegCloseKey(key);
    EXPECT_EQ(read(u"WindowTop"), u"<default>");
}

TEST_F(RegistrySettingsStoreTest, LaterEntryOfAKeyWinsAndOtherValuesStay)
{
    store.write(app, section, {{u"WindowTop", u"1"}, {u"StayOnTop", u"Yes"}});
    store.write(app, section, {{u"WindowTop", u"2"}, {u"WindowTop", u"3"}});
    EXPECT_EQ(read(u"WindowTop"), u"3");
    EXPECT_EQ(read(u"StayOnTop"), u"Yes");
}

// A value name longer than the registry allows cannot be set.
TEST_F(RegistrySettingsStoreTest, WriteThatFailsLeavesEveryValueAsItWas)
{
    store.write(app, section, {{u"WindowTop", u"1"}, {u"StayOnTop", u"Yes"}});
    // The entry that cannot be set comes last, so the ones before it may already be written when
    // the failure comes. WindowTop must then return to 1, not to the 2 from earlier in the same
    // batch, and WindowLeft, which did not exist, must be gone again.
    const std::vector<SettingsEntry> entries = {
        {u"WindowTop", u"2"}, {u"WindowLeft", u"5"}, {u"WindowTop", u"3"}, {repeated(u'k', 20000), u"x"}};
    try {
        store.write(app, section, entries);
        FAIL() << "the write did not fail";
    } catch (const platform::RuntimeError& error) {
        EXPECT_NE(error.message().find(u"none of the settings was saved"), std::u16string::npos);
    }
    EXPECT_EQ(read(u"WindowTop"), u"1");
    EXPECT_EQ(read(u"WindowLeft"), u"<default>");
    EXPECT_EQ(read(u"StayOnTop"), u"Yes");
}
