#include "print/page_layout.h"

#include "platform/line_reader.h"

#include <algorithm>

namespace print {
namespace {

constexpr char16_t space = u' ';

bool isLowSurrogate(char16_t c)
{
    return (c & 0xfc00) == 0xdc00;
}

// A character is a code point: the second half of a surrogate pair adds nothing to a length.
qsizetype characterCount(QStringView text)
{
    const char16_t* chars = text.utf16();
    qsizetype halves = 0;
    for (qsizetype i = 1; i < text.size(); ++i)
        halves += isLowSurrogate(chars[i]) && QChar::isHighSurrogate(chars[i - 1]) ? 1 : 0;
    return text.size() - halves;
}

// Only the space character is trimmed; a tab is part of a word.
QStringView trimSpaces(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == space)
        ++begin;
    while (end > begin && text[end - 1] == space)
        --end;
    return text.sliced(begin, end - begin);
}

// The word wrap over indexes: the line with one space appended is cut into pieces, each a word
// and the space after it, and the pending text is the range of pieces gathered since the last
// printed line. Nothing is copied, and each character is looked at once, apart from trimming.
template <typename Out>
void wrap(QStringView line, std::int16_t wordWrapPos, Out&& out)
{
    const char16_t* chars = line.utf16();
    const qsizetype size = line.size();
    qsizetype pendingStart = 0;
    qsizetype pendingLength = 0; // in characters, its trailing space included
    // A space at index size stands for the appended one.
    const auto pieceEnds = [&](qsizetype spaceAt) {
        if (++pendingLength >= wordWrapPos) {
            out(trimSpaces(line.sliced(pendingStart, std::min(spaceAt + 1, size) - pendingStart)));
            pendingStart = spaceAt + 1;
            pendingLength = 0;
        }
    };
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i];
        if (c == space)
            pieceEnds(i);
        else if (!isLowSurrogate(c) || i == 0 || !QChar::isHighSurrogate(chars[i - 1]))
            ++pendingLength;
    }
    pieceEnds(size);
    if (pendingLength > 0)
        out(trimSpaces(line.sliced(std::min(pendingStart, size))));
}

// The steps of one line read: its printed lines, then their number.
template <typename Out>
qsizetype printLineRead(QStringView line, std::int16_t wordWrapPos, Out&& out)
{
    // A line is never longer in characters than in UTF-16 units.
    if (line.size() <= wordWrapPos || characterCount(line) <= wordWrapPos) {
        out(line);
        return 1;
    }
    qsizetype printed = 0;
    wrap(line, wordWrapPos, [&](QStringView text) {
        out(text);
        ++printed;
    });
    return printed;
}

} // namespace

void layOut(QStringView text, std::int16_t wordWrapPos, std::int16_t linesPerPage, PageSink& sink)
{
    platform::LineReader reader(text);
    qsizetype lineCount = 0;
    while (!reader.atEnd()) {
        lineCount += printLineRead(reader.readLine(), wordWrapPos,
                                   [&](QStringView printed) { sink.printLine(printed); });
        // Once per line read, after all of its printed lines.
        if (lineCount >= linesPerPage) {
            sink.newPage();
            lineCount = 0;
        }
    }
}

std::vector<QStringView> wrapLine(QStringView line, std::int16_t wordWrapPos)
{
    std::vector<QStringView> lines;
    printLineRead(line, wordWrapPos, [&](QStringView printed) { lines.push_back(printed); });
    return lines;
}

std::vector<PageLines> layOutPages(QStringView text, std::int16_t wordWrapPos,
                                   std::int16_t linesPerPage)
{
    struct Collect : PageSink {
        std::vector<PageLines> pages{1};
        void printLine(QStringView line) override { pages.back().push_back(line); }
        void newPage() override { pages.emplace_back(); }
    } collect;
    layOut(text, wordWrapPos, linesPerPage, collect);
    return std::move(collect.pages);
}

} // namespace print
