/*
 * Turns the text of a shortcut into an ACCEL for a virtual key. acceleratorFor strips modifier
 * prefixes from the front while it collects their flags, then hands the rest to virtualKey, which
 * must recognise all of it. Matching is case-sensitive, and a rest that names no key gives an
 * empty result, not a partial accelerator.
 */
#include "platform/win32/accelerator_keys.h"

#include <charconv>

namespace platform::win32 {
namespace {

struct Modifier {
    std::string_view prefix;
    BYTE flag;
};

constexpr Modifier modifiers[] = {{"Ctrl+", FCONTROL}, {"Shift+", FSHIFT}, {"Alt+", FALT}};

struct NamedKey {
    std::string_view name;
    WORD key;
};

constexpr NamedKey namedKeys[] = {
    {"Del", VK_DELETE}, {"Ins", VK_INSERT}, {"Home", VK_HOME}, {"End", VK_END},
    {"PgUp", VK_PRIOR}, {"PgDown", VK_NEXT}, {"Esc", VK_ESCAPE}, {"Tab", VK_TAB},
    {"Backspace", VK_BACK}, {"Return", VK_RETURN}, {"Space", VK_SPACE},
};

std::optional<WORD> virtualKey(std::string_view name)
{
    for (const NamedKey& named : namedKeys) {
        if (named.name == name)
            return named.key;
    }
    // The virtual-key codes of capital letters and digits equal their ASCII codes; a lower-case
    // letter is refused, as its code belongs to another key.
    if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
        return WORD(name[0]);
    int number = 0;
    if (name.size() >= 2 && name[0] == 'F') {
        // from_chars stops at the first character that is no digit, so the end is checked too:
        // "F2x" is refused, while "F12" gives VK_F1 + 11.
        const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
        if (error == std::errc() && end == name.data() + name.size() && number >= 1 && number <= 24)
            return WORD(VK_F1 + number - 1);
    }
    return std::nullopt;
}

} // namespace

std::optional<ACCEL> acceleratorFor(std::string_view keys, WORD command)
{
    BYTE flags = FVIRTKEY;
    // Passes repeat until one strips nothing, so the modifiers may come in any order: "Alt+Ctrl+S"
    // loses "Alt+" in the first pass and "Ctrl+" in the second.
    for (bool found = true; found;) {
        found = false;
        for (const Modifier& modifier : modifiers) {
            if (keys.substr(0, modifier.prefix.size()) == modifier.prefix) {
                flags |= modifier.flag;
                keys.remove_prefix(modifier.prefix.size());
                found = true;
            }
        }
    }
    const std::optional<WORD> key = virtualKey(keys);
    if (!key)
        return std::nullopt;
    return ACCEL{flags, *key, command};
}

} // namespace platform::win32
