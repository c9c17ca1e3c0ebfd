#include "notes/notes_text.h"

#include "platform/line_reader.h"

#include <cstdio>
#include <string>

namespace notes {
namespace {

// In blocks of a fixed length, which the compiler vectorises; a line feed at a block's start
// looks back into the block before.
bool hasLoneLineFeed(std::u16string_view text)
{
    if (text.empty())
        return false;
    const auto lone = [&text](std::size_t i) { return unsigned(text[i] == u'\n') & unsigned(text[i - 1] != u'\r'); };
    constexpr std::size_t block = 32;
    unsigned found = text[0] == u'\n';
    std::size_t i = 1;
    for (; text.size() - i >= block && !found; i += block) {
        for (std::size_t k = 0; k < block; ++k)
            found |= lone(i + k);
    }
    for (; i < text.size(); ++i)
        found |= lone(i);
    return found != 0;
}

// The text as it builds up when each line read is added to the text box in turn.
std::u16string joinLines(std::u16string_view fileText, std::u16string_view lineBreak)
{
    std::u16string text;
    text.reserve(fileText.size() + fileText.size() / 16);
    platform::LineReader file(fileText);
    while (!file.atEnd()) {
        const std::u16string_view line = file.readLine();
        if (!text.empty())
            text += lineBreak;
        text += line;
    }
    return text;
}

} // namespace

std::u16string textFromFileText(std::u16string fileText, std::u16string_view lineBreak)
{
    if (lineBreak != u"\r\n" || hasLoneLineFeed(fileText))
        return joinLines(fileText, lineBreak);
    std::size_t firstLine = 0;
    while (std::u16string_view(fileText).substr(firstLine, 2) == u"\r\n")
        firstLine += 2;
    fileText.erase(0, firstLine);
    if (fileText.ends_with(u"\r\n"))
        fileText.resize(fileText.size() - 2);
    return fileText;
}

namespace {

// The digits of a whole number with a comma between each group of three.
std::u16string grouped(std::string_view digits)
{
    std::u16string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text.push_back(u',');
        text.push_back(char16_t(digits[i]));
    }
    return text;
}

// A fraction to one decimal, rounded as printf rounds it, its whole part grouped.
std::u16string oneDecimal(double value)
{
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.1f", value);
    const std::string_view text(buffer, std::size_t(length));
    const std::size_t point = text.find('.');
    std::u16string result = grouped(text.substr(0, point));
    for (const char c : text.substr(point))
        result.push_back(char16_t(c));
    return result;
}

} // namespace

std::u16string sizeInWords(std::int64_t bytes)
{
    constexpr std::int64_t gigabyte = std::int64_t(1) << 30;
    const std::u16string approximately = bytes >= gigabyte ? oneDecimal(double(bytes) / double(gigabyte)) + u" GB"
                                                           : oneDecimal(double(bytes) / double(1 << 20)) + u" MB";
    return grouped(std::to_string(bytes)) + u" bytes (" + approximately + u")";
}

} // namespace notes
