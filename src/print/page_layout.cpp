#include "print/page_layout.h"

#include "platform/line_reader.h"
#include "platform/text_codec.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace print {
using platform::isHighSurrogate;
using platform::isLowSurrogate;

namespace {

constexpr char16_t space = u' ';

// A character is a code point: the second half of a surrogate pair adds nothing to a length.
std::ptrdiff_t characterCount(std::u16string_view text)
{
    const char16_t* chars = text.data();
    std::ptrdiff_t halves = 0;
    for (std::ptrdiff_t i = 1; i < std::ssize(text); ++i)
        halves += isLowSurrogate(chars[i]) && isHighSurrogate(chars[i - 1]) ? 1 : 0;
    return std::ssize(text) - halves;
}

// Only the space character is trimmed; a tab is part of a word.
std::u16string_view trimSpaces(std::u16string_view text)
{
    std::ptrdiff_t begin = 0;
    std::ptrdiff_t end = std::ssize(text);
    while (begin < end && text[begin] == space)
        ++begin;
    while (end > begin && text[end - 1] == space)
        --end;
    return text.substr(begin, end - begin);
}

// The word wrap over indexes: the line with one space appended is cut into pieces, each a word
// and the space after it, and the pending text is the range of pieces gathered since the last
// printed line. Nothing is copied, and each character is looked at once, apart from trimming.
template <typename Out>
void wrap(std::u16string_view line, std::int16_t wordWrapPos, Out&& out)
{
    const char16_t* chars = line.data();
    const std::ptrdiff_t size = std::ssize(line);
    std::ptrdiff_t pendingStart = 0;
    std::ptrdiff_t pendingLength = 0; // in characters, its trailing space included
    // A space at index size stands for the appended one.
    const auto pieceEnds = [&](std::ptrdiff_t spaceAt) {
        if (++pendingLength >= wordWrapPos) {
            out(trimSpaces(line.substr(pendingStart, std::min(spaceAt + 1, size) - pendingStart)));
            pendingStart = spaceAt + 1;
            pendingLength = 0;
        }
    };
    for (std::ptrdiff_t i = 0; i < size; ++i) {
        const char16_t c = chars[i];
        if (c == space)
            pieceEnds(i);
        else if (!isLowSurrogate(c) || i == 0 || !isHighSurrogate(chars[i - 1]))
            ++pendingLength;
    }
    pieceEnds(size);
    if (pendingLength > 0)
        out(trimSpaces(line.substr(std::min(pendingStart, size))));
}

// The steps of one line read: its printed lines, then their number.
template <typename Out>
std::ptrdiff_t printLineRead(std::u16string_view line, std::int16_t wordWrapPos, Out&& out)
{
    // A line is never longer in characters than in UTF-16 units.
    if (std::ssize(line) <= wordWrapPos || characterCount(line) <= wordWrapPos) {
        out(line);
        return 1;
    }
    std::ptrdiff_t printed = 0;
    wrap(line, wordWrapPos, [&](std::u16string_view text) {
        out(text);
        ++printed;
    });
    return printed;
}

} // namespace

void layOut(std::u16string_view text, std::int16_t wordWrapPos, std::int16_t linesPerPage, PageSink& sink)
{
    platform::LineReader reader(text);
    std::ptrdiff_t lineCount = 0;
    while (!reader.atEnd()) {
        lineCount += printLineRead(reader.readLine(), wordWrapPos,
                                   [&](std::u16string_view printed) { sink.printLine(printed); });
        // Once per line read, after all of its printed lines.
        if (lineCount >= linesPerPage) {
            sink.newPage();
            lineCount = 0;
        }
    }
}

std::vector<std::u16string_view> wrapLine(std::u16string_view line, std::int16_t wordWrapPos)
{
    std::vector<std::u16string_view> lines;
    printLineRead(line, wordWrapPos, [&](std::u16string_view printed) { lines.push_back(printed); });
    return lines;
}

std::vector<PageLines> layOutPages(std::u16string_view text, std::int16_t wordWrapPos,
                                   std::int16_t linesPerPage)
{
    struct Collect : PageSink {
        std::vector<PageLines> pages{1};
        void printLine(std::u16string_view line) override { pages.back().push_back(line); }
        void newPage() override { pages.emplace_back(); }
    } collect;
    layOut(text, wordWrapPos, linesPerPage, collect);
    return std::move(collect.pages);
}

} // namespace print
