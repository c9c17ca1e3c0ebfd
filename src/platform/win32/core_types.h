#pragma once
// The shapes of the core's types that the backend takes: a row of the menu design, an entry of a
// settings write and the program's version numbers.

#include <cstdint>
#include <functional>
#include <string>

namespace platform::win32 {

using WindowHandle = std::intptr_t;

struct MenuRow {
    const char* name;
    const char* caption;
    const char* shortcut;
    int depth;
    std::function<void()> click;
    const char* extraShortcut = "";
};

struct SettingsEntry {
    std::u16string key;
    std::u16string value;
};

struct Version {
    std::int16_t major;
    std::int16_t minor;
    std::int16_t revision;
};

} // namespace platform::win32
