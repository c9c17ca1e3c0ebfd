/*
 * Checks where LineReader splits a text, by collecting its lines and comparing them with a table.
 */
#include "platform/line_reader.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Asks atEnd() before each line, so an empty text gives no lines, and a closing line break adds no
// empty one: "a\r\n" gives just "a".
std::vector<std::u16string> linesOf(std::u16string_view text)
{
    std::vector<std::u16string> lines;
    platform::LineReader reader(text);
    while (!reader.atEnd())
        lines.emplace_back(reader.readLine());
    return lines;
}

} // namespace

TEST(LineReader, LinesEndAtCrLfOrLoneLfAndALoneCrIsACharacter)
{
    const struct {
        std::u16string text;
        std::vector<std::u16string> lines;
    } cases[] = {
        {u"", {}},
        {u"a", {u"a"}},
        {u"a\r\n", {u"a"}},
        {u"a\r\nb", {u"a", u"b"}},
        {u"a\r\n\r\n", {u"a", u""}},
        {u"\r\n\r\nx\r\n", {u"", u"", u"x"}},
        {u"a\nb\n", {u"a", u"b"}},
        {u"a\rb\r", {u"a\rb\r"}},
        {u"a\r\r\nb", {u"a\r", u"b"}},
        {u"\n", {u""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(linesOf(c.text), c.lines);
    }
}
