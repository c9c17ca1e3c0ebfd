#include "print/page_layout.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::u16string>;

Lines toStrings(const std::vector<std::u16string_view>& views)
{
    return Lines(views.begin(), views.end());
}

// The pages of a text as the job spools it: the text and one CR LF.
std::vector<Lines> pagesOf(const std::u16string& text, std::int16_t wordWrapPos,
                           std::int16_t linesPerPage)
{
    const std::u16string spooled = text + u"\r\n";
    std::vector<Lines> pages;
    for (const auto& page : print::layOutPages(spooled, wordWrapPos, linesPerPage))
        pages.push_back(toStrings(page));
    return pages;
}

std::u16string numberedLines(int count)
{
    std::u16string lines;
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            lines += u"\r\n";
        for (const char digit : std::to_string(i))
            lines += char16_t(digit);
    }
    return lines;
}

std::u16string repeated(std::u16string_view unit, int times)
{
    std::u16string text;
    for (int i = 0; i < times; ++i)
        text += unit;
    return text;
}

} // namespace

TEST(WordWrap, BreaksLongLinesAtSpacesOnlyOnceThePendingTextReachesTheColumn)
{
    const struct {
        std::int16_t wordWrapPos;
        std::u16string line;
        Lines printed;
    } cases[] = {
        // The worked examples.
        {10, u"aaaa bbbbb", {u"aaaa bbbbb"}},
        {10, u"aaa bbb ccc ddd", {u"aaa bbb ccc", u"ddd"}},
        {10, u"aaaa bbbb cccc dddd", {u"aaaa bbbb", u"cccc dddd"}},
        {10, u"abcdefghijklmnop qr", {u"abcdefghijklmnop", u"qr"}},
        {10, u"   aaaa bbbb cccc", {u"aaaa bbbb", u"cccc"}},
        {10, u"aaaa bbbbb ", {u"aaaa bbbbb", u""}},
        // A line up to the column prints as it stands, spaces and all.
        {10, u"  aa  bb  ", {u"  aa  bb  "}},
        {10, u"", {u""}},
        {10, u"   ", {u"   "}},
        // A word longer than the column is never split, wherever it stands.
        {5, u"abcdefghij", {u"abcdefghij"}},
        {5, u"ab abcdefghij cd", {u"ab abcdefghij", u"cd"}},
        // Spaces inside a printed line stay; only its ends are trimmed.
        {10, u"aaaa   bbbbbbbbbbb c", {u"aaaa   bbbbbbbbbbb", u"c"}},
        {6, u"aa  bb    cc", {u"aa  bb", u"cc"}},
        // Only the space cuts and is trimmed: tabs belong to the words.
        {5, u"a\tb\tc d", {u"a\tb\tc", u"d"}},
        {3, u"ab\t cd", {u"ab\t", u"cd"}},
        {3, u"\tab cd", {u"\tab", u"cd"}},
        // A column of 0 or less: each word on its own line, and each space that does not follow
        // a word gives a line of the margin alone.
        {0, u"ab  cd", {u"ab", u"", u"cd"}},
        {0, u"  ab", {u"", u"", u"ab"}},
        {0, u"ab ", {u"ab", u""}},
        {0, u"ab", {u"ab"}},
        {-5, u"a b", {u"a", u"b"}},
        // An empty line is never wrapped at 0, and gives the margin alone either way.
        {0, u"", {u""}},
        {-1, u"", {u""}},
        {INT16_MIN, u" ", {u"", u""}},
        // A character is a code point: an emoji counts once.
        {3, u"\U0001F600\U0001F600\U0001F600", {u"\U0001F600\U0001F600\U0001F600"}},
        {4, u"\U0001F600\U0001F600 x", {u"\U0001F600\U0001F600 x"}},
        {3, u"\U0001F600\U0001F600 x", {u"\U0001F600\U0001F600", u"x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wordWrapPos << " " << testing::PrintToString(c.line));
        EXPECT_EQ(toStrings(print::wrapLine(c.line, c.wordWrapPos)), c.printed);
    }
}

TEST(Pagination, ANewPageBeginsAfterTheLineReadThatFillsThePage)
{
    const std::u16string wrapsInThree = u"aaaaaaaaaa bbbbbbbbbb cccccccccc";
    const struct {
        std::u16string text;
        std::int16_t wordWrapPos, linesPerPage;
        std::vector<Lines> pages;
    } cases[] = {
        // The spool file holds one line end more than the text.
        {u"", 60, 60, {{u""}}},
        {u"a\r\n", 60, 60, {{u"a", u""}}},
        {u"a\r\n\r\nb", 60, 60, {{u"a", u"", u"b"}}},
        // A page filled by the last line read is followed by one with the header alone.
        {u"a\r\nb", 60, 2, {{u"a", u"b"}, {}}},
        {u"a\r\nb\r\nc", 60, 2, {{u"a", u"b"}, {u"c"}}},
        // The page test comes once per line read, so a wrapped line stays whole on its page.
        {u"a\r\n" + wrapsInThree + u"\r\nz", 10, 3,
         {{u"a", u"aaaaaaaaaa", u"bbbbbbbbbb", u"cccccccccc"}, {u"z"}}},
        {wrapsInThree + u"\r\nz", 10, 1, {{u"aaaaaaaaaa", u"bbbbbbbbbb", u"cccccccccc"}, {u"z"}, {}}},
        // One page per line read at 1 or less.
        {u"a\r\nb", 60, 1, {{u"a"}, {u"b"}, {}}},
        {u"a\r\nb", 60, -3, {{u"a"}, {u"b"}, {}}},
        // Both at 0, as before the settings are loaded.
        {u"ab cd\r\nef", 0, 0, {{u"ab", u"cd"}, {u"ef"}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wordWrapPos << "/" << c.linesPerPage << " "
                                        << testing::PrintToString(c.text));
        EXPECT_EQ(pagesOf(c.text, c.wordWrapPos, c.linesPerPage), c.pages);
    }
}

TEST(Pagination, PagesHoldAtLeastTheLinesPerPageAndMoreWhenALineWrapsAcrossTheCount)
{
    const struct {
        std::u16string text;
        std::int16_t linesPerPage;
        std::vector<std::size_t> lineCounts;
    } cases[] = {
        {numberedLines(60), 60, {60, 0}},
        {numberedLines(59), 60, {59}},
        {numberedLines(130), 60, {60, 60, 10}},
        {numberedLines(120) + u"\r\n", 60, {60, 60, 1}},
        // 59 lines, then one that wraps into three: 62 lines before the new page.
        {numberedLines(59) + u"\r\n" + repeated(u" x", 30) + u"\r\nlast", 60, {62, 1}},
    };
    for (const auto& c : cases) {
        std::vector<std::size_t> counts;
        for (const Lines& page : pagesOf(c.text, 20, c.linesPerPage))
            counts.push_back(std::size_t(page.size()));
        EXPECT_EQ(counts, c.lineCounts) << c.linesPerPage << " " << c.text.size();
    }
}
