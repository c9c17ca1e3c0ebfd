#include "shell/form1.h"
#include "support/fakes.h"
#include "support/text.h"

#include <gtest/gtest.h>

namespace {

class ClipboardCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.Form_Load();
        desktop.text1.text_ = u"one\r\ntwo three";
        desktop.clipboard.text_ = u"before";
        desktop.clipboard.hasPicture = true;
    }

    fakes::Desktop desktop;
    Form1 form{desktop.runtime()};
};

} // namespace

TEST_F(ClipboardCommands, WorkOnTheSelectionAndTheClipboardsText)
{
    const struct {
        const char* command;
        void (Form1::*click)();
        std::size_t start, length;
        const char* text;
        const char* clipboard;
        bool clipboardEmptied;
    } cases[] = {
        {"copy", &Form1::mnucopy_Click, 2, 5, "one\r\ntwo three", "e\r\ntw", true},
        {"copy nothing", &Form1::mnucopy_Click, 4, 0, "one\r\ntwo three", "", true},
        {"cut", &Form1::mnucut_Click, 2, 5, "ono three", "e\r\ntw", true},
        {"cut nothing", &Form1::mnucut_Click, 4, 0, "one\r\ntwo three", "before", false},
        {"cut all", &Form1::mnucut_Click, 0, 14, "", "one\r\ntwo three", true},
        {"delete", &Form1::mnuDelete_Click, 2, 5, "ono three", "before", false},
        {"delete nothing", &Form1::mnuDelete_Click, 4, 0, "one\r\ntwo three", "before", false},
        {"delete all", &Form1::mnuDelete_Click, 0, 14, "", "before", false},
        {"paste", &Form1::mnupaste_Click, 2, 5, "onbeforeo three", "before", false},
        {"paste at the caret", &Form1::mnupaste_Click, 3, 0, "onebefore\r\ntwo three", "before", false},
    };
    for (const auto& c : cases) {
        SetUp();
        desktop.text1.select(c.start, c.length);
        (form.*c.click)();
        EXPECT_EQ(desktop.text1.text_, testText::latin1(c.text)) << c.command;
        EXPECT_EQ(desktop.clipboard.text_, testText::latin1(c.clipboard)) << c.command;
        EXPECT_EQ(!desktop.clipboard.hasPicture, c.clipboardEmptied) << c.command;
    }
}

// Copy empties the clipboard before it looks for the focus; Cut only once it has text to put there.
TEST_F(ClipboardCommands, WithoutAFocusedControlCopyHasEmptiedTheClipboardAndCutHasNot)
{
    const struct {
        const char* command;
        void (Form1::*click)();
        std::vector<std::u16string> log;
    } cases[] = {
        {"copy", &Form1::mnucopy_Click, {u"clear"}},
        {"cut", &Form1::mnucut_Click, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        SetUp();
        desktop.clipboard.log.clear();
        desktop.screen.setFocus(nullptr);
        EXPECT_ANY_THROW((form.*c.click)());
        EXPECT_EQ(desktop.clipboard.log, c.log);
        EXPECT_EQ(desktop.clipboard.hasPicture, c.log.empty());
    }
}

TEST_F(ClipboardCommands, CutThenPasteGivesBackWhatWasCut)
{
    desktop.text1.select(5, 3);
    form.mnucut_Click();
    desktop.text1.select(0, 0);
    form.mnupaste_Click();
    EXPECT_EQ(desktop.text1.text_, u"twoone\r\n three");
}

TEST_F(ClipboardCommands, PastingAnEmptyClipboardRemovesTheSelection)
{
    desktop.clipboard.text_.clear();
    desktop.text1.select(0, 4);
    form.mnupaste_Click();
    EXPECT_EQ(desktop.text1.text_, u"\ntwo three");
}
