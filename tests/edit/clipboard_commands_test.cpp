/*
 * Runs the form's Copy, Cut, Delete and Paste handlers against a fake desktop and checks the text
 * box and the clipboard afterwards. Each case starts from a fresh fixture, so neither a selection
 * nor clipboard contents carry over. The handlers act on the selection of the focused control, so
 * a test selects a range first and then calls the handler.
 */
#include "shell/form1.h"
#include "support/fakes.h"
#include "support/started_form.h"
#include "support/text.h"

#include <gtest/gtest.h>

namespace {

// A started form whose text box holds two lines and whose clipboard holds text and a picture.
struct Editing : fakes::StartedForm {
    Editing() : fakes::StartedForm({})
    {
        // Offsets count UTF-16 units, with CR and LF as one each: "one" is 0 to 2, CR 3, LF 4,
        // "two" 5 to 7, and the whole text is 14 long.
        desktop.text1.text_ = u"one\r\ntwo three";
        desktop.clipboard.text_ = u"before";
        // The picture tells an emptied clipboard from one whose text was merely left alone or
        // replaced, because a handler that does not clear leaves it in place.
        desktop.clipboard.hasPicture = true;
    }
};

} // namespace

TEST(ClipboardCommands, WorkOnTheSelectionAndTheClipboardsText)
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
        SCOPED_TRACE(c.command);
        Editing editing;
        fakes::Desktop& desktop = editing.desktop;
        // Start 2 with length 5 covers "e", CR, LF, "tw", so removing it joins "on" and "o three"
        // into "ono three". Length 0 is a bare caret.
        desktop.text1.select(c.start, c.length);
        (editing.form.*c.click)();
        EXPECT_EQ(desktop.text1.text_, testText::latin1(c.text));
        EXPECT_EQ(desktop.clipboard.text_, testText::latin1(c.clipboard));
        EXPECT_EQ(!desktop.clipboard.hasPicture, c.clipboardEmptied);
    }
}

// Copy empties the clipboard before it looks for the focus; Cut only once it has text to put there.
TEST(ClipboardCommands, WithoutAFocusedControlCopyHasEmptiedTheClipboardAndCutHasNot)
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
        Editing editing;
        fakes::Desktop& desktop = editing.desktop;
        desktop.clipboard.log.clear();
        desktop.screen.setFocus(nullptr);
        EXPECT_ANY_THROW((editing.form.*c.click)());
        EXPECT_EQ(desktop.clipboard.log, c.log);
        // The picture survives exactly when no clear was logged.
        EXPECT_EQ(desktop.clipboard.hasPicture, c.log.empty());
    }
}

TEST(ClipboardCommands, CutThenPasteGivesBackWhatWasCut)
{
    Editing editing;
    fakes::Desktop& desktop = editing.desktop;
    Form1& form = editing.form;
    desktop.text1.select(5, 3);
    form.mnucut_Click();
    desktop.text1.select(0, 0);
    form.mnupaste_Click();
    EXPECT_EQ(desktop.text1.text_, u"twoone\r\n three");
}

TEST(ClipboardCommands, PastingAnEmptyClipboardRemovesTheSelection)
{
    Editing editing;
    fakes::Desktop& desktop = editing.desktop;
    Form1& form = editing.form;
    desktop.clipboard.text_.clear();
    // Four units take "one" and the CR but not the LF, so the text left begins with a lone LF.
    desktop.text1.select(0, 4);
    form.mnupaste_Click();
    EXPECT_EQ(desktop.text1.text_, u"\ntwo three");
}
