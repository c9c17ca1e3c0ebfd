/*
 * Opens the usage box, the about box and the usage box again, then checks the titles and texts in
 * the order shown. The second usage box must repeat the first one's text, whatever was opened
 * between.
 */
#include "help/help_texts.h"
#include "shell/form1.h"
#include "support/fakes.h"
#include "support/started_form.h"

#include <gtest/gtest.h>

TEST(HelpMessages, UsageIsTitledWithTheVersionAndAboutWithTheProgramsName)
{
    fakes::StartedForm started({});
    const fakes::Desktop& desktop = started.desktop;
    Form1& form = started.form;
    form.mnuHow2Use_Click();
    form.mnuAbout_Click();
    form.mnuHow2Use_Click();
    ASSERT_EQ(desktop.messageBox.shown.size(), 3u);
    EXPECT_EQ(desktop.messageBox.shown[0].title, u"Quillet v1.6.7");
    EXPECT_EQ(desktop.messageBox.shown[0].text, help::usageText(u"\r\n"));
    EXPECT_EQ(desktop.messageBox.shown[1].title, u"Quillet");
    EXPECT_TRUE(desktop.messageBox.shown[1].text.starts_with(u"Quillet v1.6.7\r\n"));
    EXPECT_EQ(desktop.messageBox.shown[2].text, desktop.messageBox.shown[0].text);
}
