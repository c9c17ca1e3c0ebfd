#include "notes/notes_text.h"

#include <gtest/gtest.h>

TEST(SizeInWords, GroupsTheBytesInThreesAndGivesMegabytesBelowAGigabyteAndGigabytesFromIt)
{
    const struct {
        std::int64_t bytes;
        std::u16string_view words;
    } rows[] = {
        {0, u"0 bytes (0.0 MB)"},
        {999, u"999 bytes (0.0 MB)"},
        {1000, u"1,000 bytes (0.0 MB)"},
        {1153433, u"1,153,433 bytes (1.1 MB)"},
        {268435456, u"268,435,456 bytes (256.0 MB)"},
        {(std::int64_t(1) << 30) - 1, u"1,073,741,823 bytes (1,024.0 MB)"},
        {std::int64_t(1) << 30, u"1,073,741,824 bytes (1.0 GB)"},
        {1610612736, u"1,610,612,736 bytes (1.5 GB)"},
        {std::int64_t(2) << 40, u"2,199,023,255,552 bytes (2,048.0 GB)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bytes);
        EXPECT_EQ(notes::sizeInWords(row.bytes), row.words);
    }
}

// A text of CR LF lines is taken as it is, unless a line ends in a lone LF; the text is looked
// through a block at a time, so one lone LF is found at every place before, in and after a block.
TEST(TextFromFileText, ALoneLineFeedAnywhereEndsALineAsTheOthersDo)
{
    const std::u16string rest = u"second line, as long as a block or longer\r\nthird";
    for (std::size_t before = 1; before <= 70; ++before) {
        SCOPED_TRACE(before);
        const std::u16string first(before, u'x');
        EXPECT_EQ(notes::textFromFileText(first + u"\n" + rest, u"\r\n"), first + u"\r\n" + rest);
        EXPECT_EQ(notes::textFromFileText(first + u"\r\n" + rest, u"\r\n"), first + u"\r\n" + rest);
    }
    EXPECT_EQ(notes::textFromFileText(u"\n" + rest, u"\r\n"), rest);
}
