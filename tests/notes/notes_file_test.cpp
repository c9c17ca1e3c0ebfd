/*
 * Checks how the notes file becomes the text box's text and how it is written back, by running the
 * form's Revert, Save and Save and Exit handlers on a real file that the fake desktop owns.
 * Reading drops empty lines at the top and the last line ending, and saving adds one CR LF, so the
 * two steps must stay matched. Failures are provoked by removing the file or putting a directory
 * in its place. A handler called directly throws on a failed save, while one run through
 * EventDelivery has the failure turned into a message.
 */
#include "platform/event_delivery.h"
#include "shell/form1.h"
#include "support/fakes.h"
#include "support/started_form.h"
#include "support/text.h"

#include <filesystem>
#include <string>
#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(NotesFile, ReadingDropsLeadingEmptyLinesAndJoinsTheRestWithCrLf)
{
    fakes::StartedForm started({});
    fakes::Desktop& desktop = started.desktop;
    Form1& form = started.form;
    // Only the final line ending goes: "word" with two CR LF keeps one. A line of two spaces is
    // not empty and stays, and so does a first line holding just a byte order mark. A lone CR, a
    // NUL and 0x1A are ordinary characters. Bytes that are valid UTF-8 are read as such, so C2 A0
    // is one no-break space, while a lone E9 is read as the single-byte é.
    const struct {
        std::string file;
        std::u16string text;
    } cases[] = {
        {"\r\n\r\nthird\r\n", u"third"},
        {"  \r\nword\r\n", u"  \r\nword"},
        {"one\r\n\r\ntwo\r\n", u"one\r\n\r\ntwo"},
        {"one\r\ntwo", u"one\r\ntwo"},
        {"word\r\n\r\n", u"word\r\n"},
        {"", u""},
        {"\r\n\r\n\r\n", u""},
        {"unix\nlines\n\nend\n", u"unix\r\nlines\r\n\r\nend"},
        {"\nafter\n", u"after"},
        {"lone\rcr\r\n", u"lone\rcr"},
        {"nul\0byte\x1a\r\n"s, u"nul\0byte\x1a"s},
        {"\xef\xbb\xbf\r\nbom", u"\ufeff\r\nbom"},
        {"caf\xe9\r\n", u"caf\u00e9"},
        {"\x80\x81\r\n", u"\u20ac\u0081"},
        {"no\xc2\xa0" "break\r\n", u"no\u00a0break"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testText::hex(c.file));
        // Stale text makes the cases that expect an empty result prove that the box was really
        // assigned.
        desktop.text1.text_ = u"stale";
        desktop.writeNotes(c.file);
        form.mnuRevert_Click();
        EXPECT_EQ(desktop.text1.text_, c.text);
    }
}

TEST(NotesFile, SavingWritesTheTextAndOneCrLfInTheFilesOwnEncoding)
{
    fakes::StartedForm started({});
    fakes::Desktop& desktop = started.desktop;
    Form1& form = started.form;
    // The encoding found on reading is kept while it can hold the text: € typed into a single-byte
    // file becomes byte 80. The character U+65E5 has no such byte, so the whole file turns to
    // UTF-8 and the é already there changes from E9 to C3 A9. A file of one CR LF reads as empty
    // text and is saved as one CR LF again.
    const struct {
        std::string before;
        std::u16string typed; // appended to the text as read
        std::string after;
    } cases[] = {
        {"one\r\ntwo", u"", "one\r\ntwo\r\n"},
        {"unix\nlines\n", u"", "unix\r\nlines\r\n"},
        {"caf\xe9\r\n", u" \u20ac", "caf\xe9 \x80\r\n"},
        {"caf\xe9\r\n", u" \u65e5", "caf\xc3\xa9 \xe6\x97\xa5\r\n"},
        {"caf\xc3\xa9\r\n", u"", "caf\xc3\xa9\r\n"},
        {"\xef\xbb\xbfhi\r\n", u"", "\xef\xbb\xbfhi\r\n"},
        {"bad \xff utf-8\r\n", u"", "bad \xff utf-8\r\n"},
        {"lone\rcr\0\r\n"s, u"", "lone\rcr\0\r\n"s},
        {"\r\n\r\ntop", u"", "top\r\n"},
        {"\r\n", u"", "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testText::hex(c.before) + " with \"" + testText::utf8(c.typed) + "\" typed");
        desktop.writeNotes(c.before);
        // The revert comes before the typing because it loads this case's file, whose encoding the
        // save then has to follow.
        form.mnuRevert_Click();
        desktop.text1.text_ += c.typed;
        form.mnuSave_Click();
        EXPECT_EQ(desktop.notes(), c.after);
    }
}

TEST(NotesFile, SavedTextReadsBackUnchangedHoweverOftenItIsSaved)
{
    fakes::StartedForm started({}, "");
    fakes::Desktop& desktop = started.desktop;
    Form1& form = started.form;
    // The text ends in CR LF on purpose. The save adds a second one and the revert takes one off,
    // so any mismatch would grow or shrink the text with each round.
    const std::u16string text = u"first\r\n\r\n  indented\u00a0\r\nlast\r\n";
    desktop.text1.text_ = text;
    for (int round = 0; round < 3; ++round) {
        form.mnuSave_Click();
        form.mnuRevert_Click();
        EXPECT_EQ(desktop.text1.text_, text);
    }
}

// Both save commands store the settings first, then the notes; a failure of either still lets
// the other be written, and the one message then names every part that failed. Save and Exit ends
// only when both were written.
TEST(NotesFile, EachSaveWritesTheNotesWhateverTheSettingsDoAndReportsEveryFailure)
{
    const struct {
        void (Form1::*command)();
        bool settingsFail, notesFail;
    } cases[] = {
        {&Form1::mnuSave_Click, false, false},        {&Form1::mnuSave_Click, true, false},
        {&Form1::mnuSave_Click, false, true},         {&Form1::mnuSave_Click, true, true},
        {&Form1::mnuExitAndSave_Click, false, false}, {&Form1::mnuExitAndSave_Click, true, false},
        {&Form1::mnuExitAndSave_Click, false, true},  {&Form1::mnuExitAndSave_Click, true, true},
    };
    const std::u16string settingsFailure = u"Cannot save the settings: disk full";
    for (const auto& c : cases) {
        const bool exits = c.command == &Form1::mnuExitAndSave_Click;
        SCOPED_TRACE(::testing::Message() << (exits ? "Save and Exit" : "Save") << ", settings "
                                          << (c.settingsFail ? "fail" : "fine") << ", notes "
                                          << (c.notesFail ? "fail" : "fine"));
        fakes::StartedForm started({}, "old\r\n");
        fakes::Desktop& fresh = started.desktop;
        Form1& freshForm = started.form;
        // The delivery catches what the handler throws, shows it in the message box and returns
        // false, which lets the test look at both the state and the message.
        platform::EventDelivery delivery(fresh.app, fresh.messageBox);
        fresh.text1.text_ = u"new";
        std::string notesWhenSettingsWritten;
        // The hook runs before the store is written, even when that write then fails. It still
        // finds the old notes, which proves that the settings go first.
        fresh.settings.beforeWrite = [&] { notesWhenSettingsWritten = fresh.notes(); };
        fresh.settings.failWrites = c.settingsFail;
        if (c.notesFail) {
            // A directory at the notes path makes the write fail. The hook then reads back an
            // empty string instead of the old notes.
            std::filesystem::remove(fresh.notesPath());
            std::filesystem::create_directory(fresh.notesPath());
        }

        const bool delivered = delivery.deliver([&] { (freshForm.*c.command)(); });

        EXPECT_EQ(delivered, !c.settingsFail && !c.notesFail);
        EXPECT_EQ(notesWhenSettingsWritten, c.notesFail ? "" : "old\r\n");
        // A failed settings write is not counted, so this is 0 even though the attempt was made.
        EXPECT_EQ(fresh.settings.writeCalls, c.settingsFail ? 0 : 1);
        if (!c.notesFail) {
            EXPECT_EQ(fresh.notes(), "new\r\n");
        }
        EXPECT_EQ(fresh.text1.text_, u"new");
        EXPECT_EQ(fresh.app.ended(), exits && delivered);
        if (delivered) {
            EXPECT_TRUE(fresh.messageBox.shown.empty());
            continue;
        }
        // A non-fatal check followed by continue lets the remaining cases run, where an assertion
        // would end the whole test.
        EXPECT_EQ(fresh.messageBox.shown.size(), 1u);
        if (fresh.messageBox.shown.empty())
            continue;
        const std::u16string message = fresh.messageBox.shown[0].text;
        const std::u16string notesPath = fresh.notesPath().u16string();
        EXPECT_EQ(message.find(settingsFailure) != message.npos, c.settingsFail) << testText::utf8(message);
        EXPECT_EQ(message.find(notesPath) != message.npos, c.notesFail) << testText::utf8(message);
        if (c.settingsFail && c.notesFail) {
            // The settings failure is named first, matching the order in which the two parts are
            // saved.
            EXPECT_LT(message.find(settingsFailure), message.find(notesPath));
        }
    }
}

TEST(NotesFile, RevertWithoutTheFileSaysSoAndKeepsTheText)
{
    fakes::StartedForm started({}, "saved\r\n");
    fakes::Desktop& desktop = started.desktop;
    Form1& form = started.form;
    std::filesystem::remove(desktop.notesPath());
    desktop.text1.text_ = u"unsaved edits";
    // A copy taken before the call, since the set itself would change along with the menus.
    const auto marksBefore = desktop.menus.checked;
    form.mnuRevert_Click();
    ASSERT_EQ(desktop.messageBox.shown.size(), 1u);
    EXPECT_EQ(desktop.messageBox.shown[0].text, u"Error: quillet.txt not found");
    EXPECT_EQ(desktop.messageBox.shown[0].title, std::nullopt);
    EXPECT_EQ(desktop.text1.text_, u"unsaved edits");
    EXPECT_EQ(desktop.menus.checked, marksBefore);
}

TEST(NotesFile, RevertShowsWhatIsOnDiskAndLeavesSettingsAlone)
{
    fakes::StartedForm started({}, "saved\r\n");
    fakes::Desktop& desktop = started.desktop;
    Form1& form = started.form;
    desktop.writeNotes("changed elsewhere\r\n");
    // The new top is not saved, so a revert that loaded the settings again would move the window
    // away from 42.
    desktop.window.setTop(42);
    const std::size_t readsBefore = desktop.settings.reads.size();
    form.mnuRevert_Click();
    EXPECT_EQ(desktop.text1.text_, u"changed elsewhere");
    EXPECT_EQ(desktop.settings.reads.size(), readsBefore);
    EXPECT_EQ(desktop.window.top(), 42.0f);
}

TEST(NotesFile, AFailedSaveKeepsTheOldFileWholeAndTheText)
{
    fakes::StartedForm started({}, "old\r\n");
    fakes::Desktop& desktop = started.desktop;
    Form1& form = started.form;
    desktop.text1.text_ = u"new";
    const std::filesystem::path notes = desktop.notesPath();
    std::filesystem::remove(notes);
    std::filesystem::create_directory(notes);
    // Called without an EventDelivery, so the failure reaches the test as an exception.
    EXPECT_ANY_THROW(form.mnuSave_Click());
    EXPECT_TRUE(std::filesystem::is_directory(notes));
    EXPECT_EQ(desktop.text1.text_, u"new");
}

TEST(NotesFile, ARevertReplacesTheTextInOneAssignment)
{
    fakes::StartedForm started({}, "old\r\n");
    fakes::Desktop& desktop = started.desktop;
    Form1& form = started.form;
    desktop.writeNotes("new\r\ntext\r\n");
    // The start has already assigned the text, so only the difference counts. Clearing the box
    // first or adding line by line would give more than one.
    const int assignmentsBefore = desktop.text1.assignments;
    form.mnuRevert_Click();
    EXPECT_EQ(desktop.text1.text_, u"new\r\ntext");
    EXPECT_EQ(desktop.text1.assignments, assignmentsBefore + 1);
}
