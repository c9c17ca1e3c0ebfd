/*
 * Holds the longer bodies of the fake services and puts them together as a Desktop. The form works
 * on a Runtime made from the Desktop's own members, so what it does can be read from those members
 * afterwards. The Desktop must therefore outlive the form.
 */
#include "support/fakes.h"

#include "platform/runtime_error.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fakes {

// The name is logged whether the mark goes on or off, even if nothing changes; checked holds just
// the items now marked.
void Menus::setChecked(const std::u16string& name, bool on)
{
    writes.push_back(name);
    if (on)
        checked.insert(name);
    else
        checked.erase(name);
}

namespace {
std::u16string storeKey(const std::u16string& application, const std::u16string& section, const std::u16string& key)
{
    return application + u'/' + section + u'/' + key;
}

// Must match what storeKey builds for the form's application and section, or settings stored by a
// test would not be found.
const std::u16string screenLayout = u"Quillet/Screen Layout/";
} // namespace

std::u16string SettingsStore::read(const std::u16string& application, const std::u16string& section,
                                   const std::u16string& key, const std::u16string& defaultValue) const
{
    // Logged before the lookup, so keys that fall back to the default count too.
    reads.push_back(key);
    const auto found = values.find(storeKey(application, section, key));
    return found == values.end() ? defaultValue : found->second;
}

void SettingsStore::write(const std::u16string& application, const std::u16string& section,
                          const std::vector<platform::SettingsEntry>& entries)
{
    // Runs first, so the hook sees the store as it was before this write.
    if (beforeWrite)
        beforeWrite();
    // Thrown before anything is counted or stored, which keeps a write all or nothing.
    if (failWrites)
        throw platform::RuntimeError(u"Cannot save the settings: disk full");
    ++writeCalls;
    for (const platform::SettingsEntry& entry : entries) {
        writes.push_back(entry.key);
        values[storeKey(application, section, entry.key)] = entry.value;
    }
}

platform::Control& Screen::activeControl()
{
    if (!focused_)
        throw platform::RuntimeError(u"No text box has the keyboard focus.");
    return *focused_;
}

Desktop::Desktop()
{
    app.directory = directory.path().u16string();
}

std::u16string TextCase::toLower(std::u16string_view text) const
{
    std::u16string lower(text);
    for (char16_t& c : lower) {
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
    }
    return lower;
}

platform::Runtime Desktop::runtime()
{
    return runtimeWith(printer);
}

platform::Runtime Desktop::runtimeWith(platform::Printer& realPrinter)
{
    // Filled by position, so the order must follow that of Runtime.
    return {app, window, text1, menus, messageBox, settings, user32, realPrinter, clock, clipboard, screen, textCase};
}

std::filesystem::path Desktop::notesPath() const
{
    // Built from the temporary folder, so a test that changes app.directory does not move this
    // path.
    return directory.path() / "quillet.txt";
}

void Desktop::writeNotes(const std::string& bytes) const
{
    // Binary mode keeps "\r\n" and odd bytes as given.
    std::ofstream file(notesPath(), std::ios::binary | std::ios::trunc);
    if (!file.write(bytes.data(), std::streamsize(bytes.size())) || !file.flush())
        throw std::runtime_error("cannot write the test's notes file");
}

std::string Desktop::notes() const
{
    // Nothing to read, as when a test has put a folder in the file's place.
    std::ifstream file(notesPath(), std::ios::binary);
    if (!file || std::filesystem::is_directory(notesPath()))
        return {};
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Desktop::storeSetting(const std::u16string& key, const std::u16string& value)
{
    // Goes straight into the map, so writes and writeCalls still count the form's own saves alone.
    settings.values[screenLayout + key] = value;
}

std::u16string Desktop::storedSetting(const std::u16string& key) const
{
    const auto found = settings.values.find(screenLayout + key);
    // A missing key and a stored empty value both give an empty string. The lookup is not logged
    // in reads.
    return found == settings.values.end() ? std::u16string() : found->second;
}

} // namespace fakes
