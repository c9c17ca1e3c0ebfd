// The help texts row by row. The web page and e-mail address come from the build: the test
// expects the values the build was configured with, or those it is told in the environment.

#include "help/help_texts.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

const QString crLf = QStringLiteral("\r\n");

QStringList rowsOf(const QString& text)
{
    EXPECT_TRUE(text.endsWith(crLf + crLf)) << "ends with an empty last row";
    QStringList rows = text.split(crLf);
    rows.removeLast(); // the text ends with a line break
    return rows;
}

QString expectedWebPage()
{
    return qEnvironmentVariable("QUILLET_EXPECTED_WEB_PAGE", QStringLiteral(QUILLET_CONFIGURED_WEB_PAGE));
}

QString expectedEmail()
{
    return qEnvironmentVariable("QUILLET_EXPECTED_EMAIL", QStringLiteral(QUILLET_CONFIGURED_EMAIL));
}

} // namespace

TEST(HelpTexts, TheVersionStringIsPlainDecimal)
{
    EXPECT_EQ(help::versionString({1, 6, 7}), QStringLiteral("Quillet v1.6.7"));
    EXPECT_EQ(help::versionString({10, 0, 1234}), QStringLiteral("Quillet v10.0.1234"));
}

TEST(HelpTexts, UsageTextHasItsTwentySixRows)
{
    const QString text = help::usageText(crLf);
    EXPECT_EQ(text.count(crLf), 26);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Quillet is a simple notepad app for\r\n")));
    const QStringList rows = rowsOf(text);
    ASSERT_EQ(rows.size(), 26);
    const struct {
        int row;
        QString text;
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
    const QString notice = rows.mid(15, 5).join(' ');
    for (const char* word : {"Qt 6", "Core", "Gui", "Widgets", "/lib", "apt-get install"})
        EXPECT_TRUE(notice.contains(QLatin1String(word))) << word << " in " << notice.toStdString();
    // Printing writes its own PDF, so no print module of Qt is needed.
    EXPECT_FALSE(notice.contains(QLatin1String("rint"))) << notice.toStdString();
    for (int row = 16; row <= 20; ++row)
        EXPECT_FALSE(rows[row - 1].isEmpty()) << "row " << row;
}

TEST(HelpTexts, AboutTextHasItsFiveRows)
{
    const QString text = help::aboutText({1, 6, 7}, crLf);
    EXPECT_EQ(text.count(crLf), 5);
    const QStringList rows = rowsOf(text);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0], QStringLiteral("Quillet v1.6.7"));
    EXPECT_TRUE(rows[1].contains(QLatin1String("Quillet authors")));
    EXPECT_TRUE(rows[2].contains(QLatin1String("2026")) && rows[2].contains(QLatin1String("Quillet authors")));
    EXPECT_EQ(rows[3], QStringLiteral("Free to use, copy and share.  "));
    EXPECT_EQ(rows[4], QString());
}
