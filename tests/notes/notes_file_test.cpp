#include "platform/event_delivery.h"
#include "platform/runtime_error.h"
#include "shell/form1.h"
#include "support/fakes.h"
#include "support/text.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

class NotesFile : public ::testing::Test {
protected:
    // Starts with the notes file holding these bytes.
    void startWith(const std::string& bytes)
    {
        desktop.writeNotes(bytes);
        form.Form_Load();
    }

    fakes::Desktop desktop;
    Form1 form{desktop.runtime()};
};

using namespace std::string_literals;

} // namespace

TEST_F(NotesFile, ReadingDropsLeadingEmptyLinesAndJoinsTheRestWithCrLf)
{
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
    form.Form_Load();
    for (const auto& c : cases) {
        desktop.text1.text_ = u"stale";
        desktop.writeNotes(c.file);
        form.mnuRevert_Click();
        EXPECT_EQ(desktop.text1.text_, c.text) << testText::hex(c.file);
    }
}

TEST_F(NotesFile, SavingWritesTheTextAndOneCrLfInTheFilesOwnEncoding)
{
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
    form.Form_Load();
    for (const auto& c : cases) {
        desktop.writeNotes(c.before);
        form.mnuRevert_Click();
        desktop.text1.text_ += c.typed;
        form.mnuSave_Click();
        EXPECT_EQ(desktop.notes(), c.after) << testText::hex(c.before);
    }
}

TEST_F(NotesFile, SavedTextReadsBackUnchangedHoweverOftenItIsSaved)
{
    startWith("");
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
TEST_F(NotesFile, EachSaveWritesTheNotesWhateverTheSettingsDoAndReportsEveryFailure)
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
        fakes::Desktop fresh;
        Form1 freshForm{fresh.runtime()};
        platform::EventDelivery delivery(fresh.app, fresh.messageBox);
        fresh.writeNotes("old\r\n");
        freshForm.Form_Load();
        fresh.text1.text_ = u"new";
        std::string notesWhenSettingsWritten;
        fresh.settings.beforeWrite = [&] { notesWhenSettingsWritten = fresh.notes(); };
        fresh.settings.failWrites = c.settingsFail;
        if (c.notesFail) {
            std::filesystem::remove(fresh.notesPath());
            std::filesystem::create_directory(fresh.notesPath());
        }

        const bool delivered = delivery.deliver([&] { (freshForm.*c.command)(); });

        EXPECT_EQ(delivered, !c.settingsFail && !c.notesFail);
        EXPECT_EQ(notesWhenSettingsWritten, c.notesFail ? "" : "old\r\n");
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
        ASSERT_EQ(fresh.messageBox.shown.size(), 1u);
        const std::u16string message = fresh.messageBox.shown[0].text;
        const std::u16string notesPath = fresh.notesPath().u16string();
        EXPECT_EQ(message.find(settingsFailure) != message.npos, c.settingsFail) << testText::utf8(message);
        EXPECT_EQ(message.find(notesPath) != message.npos, c.notesFail) << testText::utf8(message);
        if (c.settingsFail && c.notesFail) {
            EXPECT_LT(message.find(settingsFailure), message.find(notesPath));
        }
    }
}

TEST_F(NotesFile, RevertWithoutTheFileSaysSoAndKeepsTheText)
{
    startWith("saved\r\n");
    std::filesystem::remove(desktop.notesPath());
    desktop.text1.text_ = u"unsaved edits";
    const auto marksBefore = desktop.menus.checked;
    form.mnuRevert_Click();
    ASSERT_EQ(desktop.messageBox.shown.size(), 1u);
    EXPECT_EQ(desktop.messageBox.shown[0].text, u"Error: quillet.txt not found");
    EXPECT_EQ(desktop.messageBox.shown[0].title, std::nullopt);
    EXPECT_EQ(desktop.text1.text_, u"unsaved edits");
    EXPECT_EQ(desktop.menus.checked, marksBefore);
}

TEST_F(NotesFile, RevertShowsWhatIsOnDiskAndLeavesSettingsAlone)
{
    startWith("saved\r\n");
    desktop.writeNotes("changed elsewhere\r\n");
    desktop.window.setTop(42);
    const std::size_t readsBefore = desktop.settings.reads.size();
    form.mnuRevert_Click();
    EXPECT_EQ(desktop.text1.text_, u"changed elsewhere");
    EXPECT_EQ(desktop.settings.reads.size(), readsBefore);
    EXPECT_EQ(desktop.window.top(), 42.0f);
}

TEST_F(NotesFile, AFailedSaveKeepsTheOldFileWholeAndTheText)
{
    startWith("old\r\n");
    desktop.text1.text_ = u"new";
    const std::filesystem::path notes = desktop.notesPath();
    std::filesystem::remove(notes);
    std::filesystem::create_directory(notes);
    EXPECT_ANY_THROW(form.mnuSave_Click());
    EXPECT_TRUE(std::filesystem::is_directory(notes));
    EXPECT_EQ(desktop.text1.text_, u"new");
}

TEST_F(NotesFile, AnUnreadableFileFailsTheReadInsteadOfLookingEmpty)
{
    std::filesystem::create_symlink("/proc/self/mem", desktop.notesPath());
    EXPECT_ANY_THROW(form.Form_Load());
    EXPECT_TRUE(desktop.settings.reads.empty());
}

// Under an address space limit, a file whose text could not be held is refused with its size in
// the message, before it is read (its bytes alone would not fit) or after (its one long line
// could not be laid out); the text stays empty and the settings are not read.
TEST_F(NotesFile, AFileTooLargeForMemoryIsRefusedNamingItsSize)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory leaves no address space limit to set";
#endif
    struct Case {
        const char* what;
        std::uintmax_t size;
        std::uintmax_t room; // what the limit leaves above the memory in use
        const char* inWords;
    };
    const Case cases[] = {
        {"too large to read", std::uintmax_t(256) << 20, std::uintmax_t(256) << 20, "268,435,456 bytes (256.0 MB)"},
        {"a line too long to lay out", std::uintmax_t(64) << 20, std::uintmax_t(512) << 20, "67,108,864 bytes (64.0 MB)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        desktop.writeNotes("");
        std::filesystem::resize_file(desktop.notesPath(), c.size); // sparse, all one line
        const auto loadUnderTheLimit = [&] {
            long pages = 0;
            std::FILE* statm = std::fopen("/proc/self/statm", "r");
            if (statm == nullptr || std::fscanf(statm, "%ld", &pages) != 1)
                std::_Exit(3);
            const rlim_t limit = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + rlim_t(c.room);
            const rlimit space{limit, limit};
            ::setrlimit(RLIMIT_AS, &space);
            try {
                form.Form_Load();
            } catch (const platform::RuntimeError& error) {
                const std::u16string message = error.message();
                const bool named = message.find(desktop.notesPath().u16string()) != message.npos &&
                    message.find(testText::latin1(c.inWords)) != message.npos &&
                    message.find(u"more than Quillet can hold in memory") != message.npos;
                std::_Exit(named && desktop.text1.text_.empty() && desktop.settings.reads.empty() ? 0 : 2);
            }
            std::_Exit(1);
        };
        EXPECT_EXIT(loadUnderTheLimit(), ::testing::ExitedWithCode(0), "");
    }
}

TEST_F(NotesFile, ARevertThatCannotReadTheFileLeavesTextCaretAndEncodingAsTheyWere)
{
    startWith("K\xe4se\r\n");
    desktop.text1.text_ = u"K\u00e4se und Brot";
    desktop.text1.select(4, 3);
    const int assignmentsBefore = desktop.text1.assignments;
    std::filesystem::remove(desktop.notesPath());
    std::filesystem::create_symlink("/proc/self/mem", desktop.notesPath());
    EXPECT_ANY_THROW(form.mnuRevert_Click());
    EXPECT_EQ(desktop.text1.text_, u"K\u00e4se und Brot");
    EXPECT_EQ(desktop.text1.assignments, assignmentsBefore) << "the text box was touched";
    EXPECT_EQ(desktop.text1.selStart, 4u);
    EXPECT_EQ(desktop.text1.selLength, 3u);
    std::filesystem::remove(desktop.notesPath());
    form.mnuSave_Click();
    EXPECT_EQ(desktop.notes(), "K\xe4se und Brot\r\n") << "saved in another encoding";
}

TEST_F(NotesFile, ARevertReplacesTheTextInOneAssignment)
{
    startWith("old\r\n");
    desktop.writeNotes("new\r\ntext\r\n");
    const int assignmentsBefore = desktop.text1.assignments;
    form.mnuRevert_Click();
    EXPECT_EQ(desktop.text1.text_, u"new\r\ntext");
    EXPECT_EQ(desktop.text1.assignments, assignmentsBefore + 1);
}
