// The help texts row by row. The web page and e-mail address come from the build: the test
// expects the values the build was configured with, or those it is told in the environment.

#include "help/help_texts.h"
#include "platform/text_codec.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::u16string crLf = u"\r\n";

// The rows in UTF-8, to be compared with the build's settings as they were given.
std::vector<std::string> rowsOf(const std::u16string& text)
{
    EXPECT_TRUE(text.ends_with(crLf + crLf)) << "ends with an empty last row";
    std::vector<std::string> rows;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = std::min(text.find(crLf, from), text.size());
        rows.push_back(platform::encodeText(text.substr(from, end - from), platform::TextEncoding::Utf8).bytes);
        from = end + crLf.size();
    }
    return rows;
}

std::size_t lineBreaks(const std::u16string& text)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(crLf); at != std::u16string::npos; at = text.find(crLf, at + 1))
        ++count;
    return count;
}

std::string setting(const char* variable, const char* configured)
{
    const char* told = std::getenv(variable);
    return told ? told : configured;
}

std::string expectedWebPage()
{
    return setting("QUILLET_EXPECTED_WEB_PAGE", QUILLET_CONFIGURED_WEB_PAGE);
}

std::string expectedEmail()
{
    return setting("QUILLET_EXPECTED_EMAIL", QUILLET_CONFIGURED_EMAIL);
}

} // namespace

TEST(HelpTexts, TheVersionStringIsPlainDecimal)
{
    EXPECT_EQ(help::versionString({1, 6, 7}), u"Quillet v1.6.7");
    EXPECT_EQ(help::versionString({10, 0, 1234}), u"Quillet v10.0.1234");
}

TEST(HelpTexts, UsageTextHasItsTwentySixRows)
{
    const std::u16string text = help::usageText(crLf);
    EXPECT_EQ(lineBreaks(text), 26u);
    EXPECT_TRUE(text.starts_with(u"Quillet is a simple notepad app for\r\n"));
    const std::vector<std::string> rows = rowsOf(text);
    ASSERT_EQ(rows.size(), 26u);
    const struct {
        int row;
        std::string text;
    } fixed[] = {
        {1, "Quillet is a simple notepad app for"},
        {2, "your desktop.  "},
        {3, ""},
        {4, "It displays the contents of quillet.txt"},
        {5, "in an editable window on the desktop,"},
        {6, "as a handy place for a to-do list or"},
        {7, "other notes, phone numbers etc."},
        {8, ""},
        {9, "You'll always find the latest version at:"},
        {10, expectedWebPage() + "."},
        {11, ""},
        {12, "Quillet.txt, which is a plain ASCII text file,"},
        {13, "must be in the same directory from which"},
        {14, "the QUILLET.EXE program is run."},
        {15, ""},
        {21, ""},
        {22, "You can contact the author as:"},
        {23, expectedEmail()},
        {24, ""},
        {25, "And that's it!"},
        {26, ""},
    };
    for (const auto& row : fixed)
        EXPECT_EQ(rows[row.row - 1], row.text) << "row " << row.row;
    // The runtime notice names the libraries, where the system keeps them and how to install them.
    std::string notice;
    for (int row = 16; row <= 20; ++row)
        notice += rows[row - 1] + ' ';
    for (const char* word : {"Qt 6", "Core", "Gui", "Widgets", "/lib", "apt-get install"})
        EXPECT_NE(notice.find(word), std::string::npos) << word << " in " << notice;
    // Printing writes its own PDF, so no print module of Qt is needed.
    EXPECT_EQ(notice.find("rint"), std::string::npos) << notice;
    for (int row = 16; row <= 20; ++row)
        EXPECT_FALSE(rows[row - 1].empty()) << "row " << row;
}

TEST(HelpTexts, AboutTextHasItsFiveRows)
{
    const std::u16string text = help::aboutText({1, 6, 7}, crLf);
    EXPECT_EQ(lineBreaks(text), 5u);
    const std::vector<std::string> rows = rowsOf(text);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], "Quillet v1.6.7");
    EXPECT_NE(rows[1].find("Quillet authors"), std::string::npos);
    EXPECT_TRUE(rows[2].find("2026") != std::string::npos && rows[2].find("Quillet authors") != std::string::npos);
    EXPECT_EQ(rows[3], "Free to use, copy and share.  ");
    EXPECT_EQ(rows[4], "");
}
