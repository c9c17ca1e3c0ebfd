#include "notes/notes_text.h"

#include "platform/line_reader.h"

namespace notes {
namespace {

bool hasLoneLineFeed(std::u16string_view text)
{
    for (std::size_t lf = text.find(u'\n'); lf != std::u16string_view::npos; lf = text.find(u'\n', lf + 1)) {
        if (lf == 0 || text[lf - 1] != u'\r')
            return true;
    }
    return false;
}

// The text as it builds up when each line read is added to the text box in turn.
std::u16string joinLines(std::u16string_view fileText, std::u16string_view lineBreak)
{
    std::u16string text;
    text.reserve(fileText.size() + fileText.size() / 16);
    platform::LineReader file(fileText);
    while (!file.atEnd()) {
        const std::u16string_view line = file.readLine();
        if (!text.empty()) {
            text += lineBreak;
            text += line;
        }
        if (text.empty())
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
    if (fileText.size() >= 2 && fileText.compare(fileText.size() - 2, 2, u"\r\n") == 0)
        fileText.resize(fileText.size() - 2);
    return fileText;
}

} // namespace notes
