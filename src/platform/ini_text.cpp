#include "platform/ini_text.h"
#include "platform/text_codec.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace platform {
namespace {

bool isHexDigit(char16_t u)
{
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

int hexValue(char16_t u)
{
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    return (u | 0x20) - u'a' + 10;
}

// At least the given number of digits, upper or lower case.
std::u16string hexText(unsigned value, std::size_t digits, bool upperCase)
{
    const char16_t* const alphabet = upperCase ? u"0123456789ABCDEF" : u"0123456789abcdef";
    std::u16string text;
    do {
        text.insert(text.begin(), alphabet[value % 16]);
        value /= 16;
    } while (value != 0);
    if (text.size() < digits)
        text.insert(0, digits - text.size(), u'0');
    return text;
}

// ASCII letters alike in either case; other characters only as themselves.
bool equalsIgnoringCase(std::u16string_view text, std::u16string_view ascii)
{
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c | 0x20) : c; };
    if (text.size() != ascii.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (lower(text[i]) != lower(ascii[i]))
            return false;
    }
    return true;
}

// Letters, digits, "_", "-" and "." stand for themselves, "/" (a key within a key) is written
// "\", anything else as %XX or %UXXXX.
void appendKey(std::u16string& ini, std::u16string_view key)
{
    for (const char16_t u : key) {
        if (u == u'/')
            ini += u'\\';
        else if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
                 u == u'_' || u == u'-' || u == u'.')
            ini += u;
        else if (u <= 0xff)
            ini += u'%' + hexText(u, 2, true);
        else
            ini += u"%U" + hexText(u, 4, true);
    }
}

std::u16string keyFromIni(std::u16string_view ini)
{
    std::u16string key;
    for (std::size_t i = 0; i < ini.size(); ++i) {
        const char16_t u = ini[i];
        const std::size_t digits = i + 1 < ini.size() && ini[i + 1] == u'U' ? 4 : 2;
        const std::size_t from = i + 1 + (digits == 4 ? 1 : 0);
        bool escaped = u == u'%' && from + digits <= ini.size();
        for (std::size_t d = 0; escaped && d < digits; ++d)
            escaped = isHexDigit(ini[from + d]);
        if (escaped) {
            unsigned value = 0;
            for (std::size_t d = 0; d < digits; ++d)
                value = value * 16 + unsigned(hexValue(ini[from + d]));
            key += char16_t(value);
            i = from + digits - 1;
        } else {
            key += u == u'\\' ? u'/' : u;
        }
    }
    return key;
}

bool isLoneSurrogate(std::u16string_view text, std::size_t i)
{
    const char16_t c = text[i];
    if (isHighSurrogate(c))
        return i + 1 >= text.size() || !isLowSurrogate(text[i + 1]);
    if (isLowSurrogate(c))
        return i == 0 || !isHighSurrogate(text[i - 1]);
    return false;
}

// Control characters and halves of surrogate pairs escaped, the whole quoted where it holds ";",
// "," or "=" or begins or ends with a space. "@" starts a typed value, so a text that begins with
// it has it doubled, and one that holds a NUL is written @String(...).
void appendValue(std::u16string& ini, const std::u16string& value)
{
    std::u16string text = value;
    if (value.find(u'\0') != std::u16string::npos)
        text = u"@String(" + value + u')';
    else if (value.starts_with(u"@"))
        text.insert(text.begin(), u'@');
    std::u16string escaped;
    bool needsQuotes = false;
    bool escapeNextIfHexDigit = false; // the escape before it would take it in
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        needsQuotes = needsQuotes || u == u';' || u == u',' || u == u'=';
        if (escapeNextIfHexDigit && isHexDigit(u)) {
            escaped += u"\\x" + hexText(u, 0, false);
            continue;
        }
        escapeNextIfHexDigit = false;
        switch (u) {
        case u'\0': escaped += u"\\0"; escapeNextIfHexDigit = true; break;
        case u'\a': escaped += u"\\a"; break;
        case u'\b': escaped += u"\\b"; break;
        case u'\f': escaped += u"\\f"; break;
        case u'\n': escaped += u"\\n"; break;
        case u'\r': escaped += u"\\r"; break;
        case u'\t': escaped += u"\\t"; break;
        case u'\v': escaped += u"\\v"; break;
        case u'"':
        case u'\\':
            escaped += u'\\';
            escaped += u;
            break;
        default:
            if (u <= 0x1f || isLoneSurrogate(text, i)) {
                escaped += u"\\x" + hexText(u, 0, false);
                escapeNextIfHexDigit = true;
            } else {
                escaped += u;
            }
        }
    }
    if (needsQuotes || escaped.starts_with(u" ") || escaped.ends_with(u" "))
        escaped = u'"' + escaped + u'"';
    ini += escaped;
}

bool isSpace(char16_t c)
{
    return c == u' ' || c == u'\t';
}

// The items of a value: quotes group, backslash escapes, unquoted spaces around an item are
// dropped, "," outside quotes separates items and ";" outside quotes begins a comment.
std::vector<std::u16string> valueItemsFromIni(std::u16string_view ini)
{
    std::vector<std::u16string> items;
    std::u16string item;
    std::u16string spaces; // unquoted spaces, kept only when more of the item follows
    bool quoted = false;
    bool started = false;
    const auto add = [&](char16_t c) {
        item += spaces;
        spaces.clear();
        item += c;
    };
    for (std::size_t i = 0; i < ini.size(); ++i) {
        const char16_t c = ini[i];
        if (c == u'"') {
            quoted = !quoted;
            item += spaces;
            spaces.clear();
            started = true;
        } else if (c == u'\\' && i + 1 < ini.size()) {
            const char16_t e = ini[++i];
            started = true;
            switch (e) {
            case u'a': add(u'\a'); break;
            case u'b': add(u'\b'); break;
            case u'f': add(u'\f'); break;
            case u'n': add(u'\n'); break;
            case u'r': add(u'\r'); break;
            case u't': add(u'\t'); break;
            case u'v': add(u'\v'); break;
            case u'x': {
                unsigned value = 0;
                while (i + 1 < ini.size() && isHexDigit(ini[i + 1]))
                    value = (value * 16 + unsigned(hexValue(ini[++i]))) & 0xffff;
                add(char16_t(value));
                break;
            }
            default:
                if (e >= u'0' && e <= u'7') {
                    unsigned value = e - u'0';
                    for (int d = 0; d < 2 && i + 1 < ini.size() && ini[i + 1] >= u'0' && ini[i + 1] <= u'7'; ++d)
                        value = value * 8 + (ini[++i] - u'0');
                    add(char16_t(value));
                } else {
                    add(e);
                }
            }
        } else if (!quoted && c == u',') {
            items.push_back(item);
            item.clear();
            spaces.clear();
            started = false;
        } else if (!quoted && c == u';') {
            break;
        } else if (!quoted && isSpace(c)) {
            if (started)
                spaces += c;
        } else {
            add(c);
            started = true;
        }
    }
    items.push_back(item);
    return items;
}

std::u16string joined(const std::vector<std::u16string>& parts, char16_t separator)
{
    std::u16string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += separator;
        text += parts[i];
    }
    return text;
}

// Only blanks and a CR before the line end are trimmed: a value may well end with another space.
std::u16string_view trimmedLine(std::u16string_view line)
{
    const auto blank = [](char16_t c) { return isSpace(c) || c == u'\r'; };
    while (!line.empty() && blank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && blank(line.back()))
        line.remove_suffix(1);
    return line;
}

// As QSettings has it: no "/" at either end, and none doubled.
std::u16string normalizedKey(std::u16string_view key)
{
    std::vector<std::u16string> parts;
    for (std::size_t from = 0; from <= key.size();) {
        const std::size_t slash = std::min(key.find(u'/', from), key.size());
        if (slash > from)
            parts.emplace_back(key.substr(from, slash - from));
        from = slash + 1;
    }
    return joined(parts, u'/');
}

// The value a key=value line's text stands for; empty for "@Invalid()", which stands for none.
std::optional<std::u16string> valueFromIni(std::u16string_view ini)
{
    const std::vector<std::u16string> items = valueItemsFromIni(ini);
    std::u16string value = joined(items, u',');
    if (items.size() != 1 || !value.starts_with(u"@"))
        return value;
    if (value == u"@Invalid()")
        return std::nullopt;
    if (value.starts_with(u"@@"))
        value.erase(0, 1);
    else if (value.starts_with(u"@String(") && value.ends_with(u")"))
        value = value.substr(8, value.size() - 9);
    else if (value.starts_with(u"@ByteArray(") && value.ends_with(u")"))
        value = value.substr(11, value.size() - 12);
    return value;
}

} // namespace

IniValues parseIniText(std::u16string_view text)
{
    IniValues values;
    std::u16string section;
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t lf = std::min(text.find(u'\n', from), text.size());
        const std::u16string_view line = trimmedLine(text.substr(from, lf - from));
        from = lf + 1;
        if (line.empty() || line.starts_with(u";") || line.starts_with(u"#"))
            continue;
        if (line.starts_with(u"[")) {
            const std::size_t close = std::min(line.find(u']'), line.size());
            const std::u16string_view name = trimmedLine(line.substr(1, close - 1));
            if (equalsIgnoringCase(name, u"General"))
                section.clear();
            else if (equalsIgnoringCase(name, u"%General"))
                section = name.substr(1); // a section of that name, in its own letter case
            else
                section = keyFromIni(name);
            continue;
        }
        const std::size_t equals = line.find(u'=');
        if (equals == std::u16string_view::npos)
            continue;
        const std::u16string name = keyFromIni(trimmedLine(line.substr(0, equals)));
        const std::u16string key = normalizedKey(section.empty() ? name : section + u'/' + name);
        if (key.empty())
            continue;
        if (std::optional<std::u16string> value = valueFromIni(line.substr(equals + 1)))
            values.insert_or_assign(key, std::move(*value));
    }
    return values;
}

// Each section in a [section] of its own; keys with no section go to [General], and a section
// that is itself called General, in any letter case, is written with a % before its name.
std::u16string iniText(const IniValues& values)
{
    std::map<std::u16string, IniValues> sections;
    for (const auto& [key, value] : values) {
        const std::size_t slash = key.find(u'/');
        if (slash == std::u16string::npos)
            sections[{}].insert_or_assign(key, value);
        else
            sections[key.substr(0, slash)].insert_or_assign(key.substr(slash + 1), value);
    }
    std::u16string ini;
    for (const auto& [section, entries] : sections) {
        if (!ini.empty())
            ini += u'\n';
        std::u16string name;
        appendKey(name, section);
        if (name.empty())
            name = u"General";
        else if (equalsIgnoringCase(name, u"General"))
            name.insert(name.begin(), u'%');
        ini += u'[' + name + u"]\n";
        for (const auto& [key, value] : entries) {
            appendKey(ini, key);
            ini += u'=';
            appendValue(ini, value);
            ini += u'\n';
        }
    }
    return ini;
}

} // namespace platform
