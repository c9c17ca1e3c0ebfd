#include "print/page_layout.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QString operator""_s(const char16_t* text, std::size_t size)
{
    return QString(reinterpret_cast<const QChar*>(text), qsizetype(size));
}

QStringList toStrings(const std::vector<QStringView>& views)
{
    QStringList lines;
    for (const QStringView view : views)
        lines.append(view.toString());
    return lines;
}

// The pages of a text as the job spools it: the text and one CR LF.
std::vector<QStringList> pagesOf(const QString& text, std::int16_t wordWrapPos,
                                 std::int16_t linesPerPage)
{
    const QString spooled = text + QStringLiteral("\r\n");
    std::vector<QStringList> pages;
    for (const auto& page : print::layOutPages(spooled, wordWrapPos, linesPerPage))
        pages.push_back(toStrings(page));
    return pages;
}

QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QString::number(i));
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

TEST(WordWrap, BreaksLongLinesAtSpacesOnlyOnceThePendingTextReachesTheColumn)
{
    const struct {
        std::int16_t wordWrapPos;
        QString line;
        QStringList printed;
    } cases[] = {
        // The worked examples.
        {10, "aaaa bbbbb", {"aaaa bbbbb"}},
        {10, "aaa bbb ccc ddd", {"aaa bbb ccc", "ddd"}},
        {10, "aaaa bbbb cccc dddd", {"aaaa bbbb", "cccc dddd"}},
        {10, "abcdefghijklmnop qr", {"abcdefghijklmnop", "qr"}},
        {10, "   aaaa bbbb cccc", {"aaaa bbbb", "cccc"}},
        {10, "aaaa bbbbb ", {"aaaa bbbbb", ""}},
        // A line up to the column prints as it stands, spaces and all.
        {10, "  aa  bb  ", {"  aa  bb  "}},
        {10, "", {""}},
        {10, "   ", {"   "}},
        // A word longer than the column is never split, wherever it stands.
        {5, "abcdefghij", {"abcdefghij"}},
        {5, "ab abcdefghij cd", {"ab abcdefghij", "cd"}},
        // Spaces inside a printed line stay; only its ends are trimmed.
        {10, "aaaa   bbbbbbbbbbb c", {"aaaa   bbbbbbbbbbb", "c"}},
        {6, "aa  bb    cc", {"aa  bb", "cc"}},
        // Only the space cuts and is trimmed: tabs belong to the words.
        {5, "a\tb\tc d", {"a\tb\tc", "d"}},
        {3, "ab\t cd", {"ab\t", "cd"}},
        {3, "\tab cd", {"\tab", "cd"}},
        // A column of 0 or less: each word on its own line, and each space that does not follow
        // a word gives a line of the margin alone.
        {0, "ab  cd", {"ab", "", "cd"}},
        {0, "  ab", {"", "", "ab"}},
        {0, "ab ", {"ab", ""}},
        {0, "ab", {"ab"}},
        {-5, "a b", {"a", "b"}},
        // An empty line is never wrapped at 0, and gives the margin alone either way.
        {0, "", {""}},
        {-1, "", {""}},
        {INT16_MIN, " ", {"", ""}},
        // A character is a code point: an emoji counts once.
        {3, u"\U0001F600\U0001F600\U0001F600"_s, {u"\U0001F600\U0001F600\U0001F600"_s}},
        {4, u"\U0001F600\U0001F600 x"_s, {u"\U0001F600\U0001F600 x"_s}},
        {3, u"\U0001F600\U0001F600 x"_s, {u"\U0001F600\U0001F600"_s, "x"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toStrings(print::wrapLine(c.line, c.wordWrapPos)), c.printed)
            << c.wordWrapPos << " [" << c.line.toStdString() << "]";
    }
}

TEST(Pagination, ANewPageBeginsAfterTheLineReadThatFillsThePage)
{
    const QString wrapsInThree = QStringLiteral("aaaaaaaaaa bbbbbbbbbb cccccccccc");
    const struct {
        QString text;
        std::int16_t wordWrapPos, linesPerPage;
        std::vector<QStringList> pages;
    } cases[] = {
        // The spool file holds one line end more than the text.
        {"", 60, 60, {{""}}},
        {"a\r\n", 60, 60, {{"a", ""}}},
        {"a\r\n\r\nb", 60, 60, {{"a", "", "b"}}},
        // A page filled by the last line read is followed by one with the header alone.
        {"a\r\nb", 60, 2, {{"a", "b"}, {}}},
        {"a\r\nb\r\nc", 60, 2, {{"a", "b"}, {"c"}}},
        // The page test comes once per line read, so a wrapped line stays whole on its page.
        {"a\r\n" + wrapsInThree + "\r\nz", 10, 3,
         {{"a", "aaaaaaaaaa", "bbbbbbbbbb", "cccccccccc"}, {"z"}}},
        {wrapsInThree + "\r\nz", 10, 1, {{"aaaaaaaaaa", "bbbbbbbbbb", "cccccccccc"}, {"z"}, {}}},
        // One page per line read at 1 or less.
        {"a\r\nb", 60, 1, {{"a"}, {"b"}, {}}},
        {"a\r\nb", 60, -3, {{"a"}, {"b"}, {}}},
        // Both at 0, as before the settings are loaded.
        {"ab cd\r\nef", 0, 0, {{"ab", "cd"}, {"ef"}, {}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pagesOf(c.text, c.wordWrapPos, c.linesPerPage), c.pages)
            << c.wordWrapPos << "/" << c.linesPerPage << " [" << c.text.toStdString() << "]";
    }
}

TEST(Pagination, PagesHoldAtLeastTheLinesPerPageAndMoreWhenALineWrapsAcrossTheCount)
{
    const struct {
        QString text;
        std::int16_t linesPerPage;
        std::vector<std::size_t> lineCounts;
    } cases[] = {
        {numberedLines(60), 60, {60, 0}},
        {numberedLines(59), 60, {59}},
        {numberedLines(130), 60, {60, 60, 10}},
        {numberedLines(120) + "\r\n", 60, {60, 60, 1}},
        // 59 lines, then one that wraps into three: 62 lines before the new page.
        {numberedLines(59) + "\r\n" + QString(" x").repeated(30) + "\r\nlast", 60, {62, 1}},
    };
    for (const auto& c : cases) {
        std::vector<std::size_t> counts;
        for (const QStringList& page : pagesOf(c.text, 20, c.linesPerPage))
            counts.push_back(std::size_t(page.size()));
        EXPECT_EQ(counts, c.lineCounts) << c.linesPerPage << " " << c.text.size();
    }
}
