#pragma once
// The menu bar as the program's logic reaches it: check marks, by the item's design name.

#include <functional>
#include <string>

namespace platform {

// One row of a menu design: depth 0 is the menu bar, each deeper level a submenu of the row
// above it. A caption of "-" is a separator; "&" marks the access key.
struct MenuEntry {
    const char* name;
    const char* caption;
    const char* shortcut; // a portable key sequence such as "F2" or "Ctrl+C"; empty for none
    int depth;
    std::function<void()> click; // empty for submenus, separators and items without a command
    // A second key that runs the item, for users who press it by habit; the menu shows only the
    // first.
    const char* extraShortcut = "";
};

class Menus {
public:
    virtual ~Menus() = default;
    virtual void setChecked(const std::u16string& item, bool checked) = 0;
};

} // namespace platform
