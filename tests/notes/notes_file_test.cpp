#include "platform/event_delivery.h"
#include "platform/qt/std_text.h"
#include "platform/runtime_error.h"
#include "shell/form1.h"
#include "support/fakes.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

class NotesFile : public ::testing::Test {
protected:
    // Starts with the notes file holding these bytes.
    void startWith(const QByteArray& bytes)
    {
        desktop.writeNotes(bytes);
        form.Form_Load();
    }

    fakes::Desktop desktop;
    Form1 form{desktop.runtime()};
};

} // namespace

TEST_F(NotesFile, ReadingDropsLeadingEmptyLinesAndJoinsTheRestWithCrLf)
{
    const struct {
        QByteArray file;
        QString text;
    } cases[] = {
        {"\r\n\r\nthird\r\n", "third"},
        {"  \r\nword\r\n", "  \r\nword"},
        {"one\r\n\r\ntwo\r\n", "one\r\n\r\ntwo"},
        {"one\r\ntwo", "one\r\ntwo"},
        {"word\r\n\r\n", "word\r\n"},
        {"", ""},
        {"\r\n\r\n\r\n", ""},
        {"unix\nlines\n\nend\n", "unix\r\nlines\r\n\r\nend"},
        {"\nafter\n", "after"},
        {"lone\rcr\r\n", "lone\rcr"},
        {QByteArrayLiteral("nul\0byte\x1a\r\n"), QStringLiteral("nul\0byte\x1a")},
        {"\xef\xbb\xbf\r\nbom", QStringLiteral("\ufeff\r\nbom")},
        {"caf\xe9\r\n", QStringLiteral("caf\u00e9")},
        {"\x80\x81\r\n", QStringLiteral("\u20ac\u0081")},
        {"no\xc2\xa0" "break\r\n", QStringLiteral("no\u00a0break")},
    };
    form.Form_Load();
    for (const auto& c : cases) {
        desktop.text1.text_ = "stale";
        desktop.writeNotes(c.file);
        form.mnuRevert_Click();
        EXPECT_EQ(desktop.text1.text_, c.text) << c.file.toHex().toStdString();
    }
}

TEST_F(NotesFile, SavingWritesTheTextAndOneCrLfInTheFilesOwnEncoding)
{
    const struct {
        QByteArray before;
        QString typed; // appended to the text as read
        QByteArray after;
    } cases[] = {
        {"one\r\ntwo", "", "one\r\ntwo\r\n"},
        {"unix\nlines\n", "", "unix\r\nlines\r\n"},
        {"caf\xe9\r\n", QStringLiteral(" \u20ac"), "caf\xe9 \x80\r\n"},
        {"caf\xe9\r\n", QStringLiteral(" \u65e5"), "caf\xc3\xa9 \xe6\x97\xa5\r\n"},
        {"caf\xc3\xa9\r\n", "", "caf\xc3\xa9\r\n"},
        {"\xef\xbb\xbfhi\r\n", "", "\xef\xbb\xbfhi\r\n"},
        {"bad \xff utf-8\r\n", "", "bad \xff utf-8\r\n"},
        {QByteArrayLiteral("lone\rcr\0\r\n"), "", QByteArrayLiteral("lone\rcr\0\r\n")},
        {"\r\n\r\ntop", "", "top\r\n"},
        {"\r\n", "", "\r\n"},
    };
    form.Form_Load();
    for (const auto& c : cases) {
        desktop.writeNotes(c.before);
        form.mnuRevert_Click();
        desktop.text1.text_ += c.typed;
        form.mnuSave_Click();
        EXPECT_EQ(desktop.notes(), c.after) << c.before.toHex().toStdString();
    }
}

TEST_F(NotesFile, SavedTextReadsBackUnchangedHoweverOftenItIsSaved)
{
    startWith("");
    const QString text = QStringLiteral("first\r\n\r\n  indented\u00a0\r\nlast\r\n");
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
    const QString settingsFailure = QStringLiteral("Cannot save the settings: disk full");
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
        fresh.text1.text_ = "new";
        QByteArray notesWhenSettingsWritten;
        fresh.settings.beforeWrite = [&] { notesWhenSettingsWritten = fresh.notes(); };
        fresh.settings.failWrites = c.settingsFail;
        if (c.notesFail) {
            QFile::remove(fresh.notesPath());
            QDir(fresh.directory.path()).mkdir("quillet.txt");
        }

        const bool delivered = delivery.deliver([&] { (freshForm.*c.command)(); });

        EXPECT_EQ(delivered, !c.settingsFail && !c.notesFail);
        EXPECT_EQ(notesWhenSettingsWritten, c.notesFail ? QByteArray() : QByteArray("old\r\n"));
        EXPECT_EQ(fresh.settings.writeCalls, c.settingsFail ? 0 : 1);
        if (!c.notesFail) {
            EXPECT_EQ(fresh.notes(), QByteArray("new\r\n"));
        }
        EXPECT_EQ(fresh.text1.text_, QStringLiteral("new"));
        EXPECT_EQ(fresh.app.ended(), exits && delivered);
        if (delivered) {
            EXPECT_TRUE(fresh.messageBox.shown.empty());
            continue;
        }
        ASSERT_EQ(fresh.messageBox.shown.size(), 1u);
        const QString message = fresh.messageBox.shown[0].text;
        EXPECT_EQ(message.contains(settingsFailure), c.settingsFail) << qPrintable(message);
        EXPECT_EQ(message.contains(fresh.notesPath()), c.notesFail) << qPrintable(message);
        if (c.settingsFail && c.notesFail) {
            EXPECT_LT(message.indexOf(settingsFailure), message.indexOf(fresh.notesPath()));
        }
    }
}

TEST_F(NotesFile, RevertWithoutTheFileSaysSoAndKeepsTheText)
{
    startWith("saved\r\n");
    QFile::remove(desktop.notesPath());
    desktop.text1.text_ = "unsaved edits";
    const auto marksBefore = desktop.menus.checked;
    form.mnuRevert_Click();
    ASSERT_EQ(desktop.messageBox.shown.size(), 1u);
    EXPECT_EQ(desktop.messageBox.shown[0].text, QStringLiteral("Error: quillet.txt not found"));
    EXPECT_EQ(desktop.messageBox.shown[0].title, std::nullopt);
    EXPECT_EQ(desktop.text1.text_, QStringLiteral("unsaved edits"));
    EXPECT_EQ(desktop.menus.checked, marksBefore);
}

TEST_F(NotesFile, RevertShowsWhatIsOnDiskAndLeavesSettingsAlone)
{
    startWith("saved\r\n");
    desktop.writeNotes("changed elsewhere\r\n");
    desktop.window.setTop(42);
    const qsizetype readsBefore = desktop.settings.reads.size();
    form.mnuRevert_Click();
    EXPECT_EQ(desktop.text1.text_, QStringLiteral("changed elsewhere"));
    EXPECT_EQ(desktop.settings.reads.size(), readsBefore);
    EXPECT_EQ(desktop.window.top(), 42.0f);
}

TEST_F(NotesFile, AFailedSaveKeepsTheOldFileWholeAndTheText)
{
    startWith("old\r\n");
    desktop.text1.text_ = "new";
    const QString notes = desktop.notesPath();
    QFile::remove(notes);
    QDir(desktop.directory.path()).mkdir("quillet.txt");
    EXPECT_ANY_THROW(form.mnuSave_Click());
    EXPECT_TRUE(QFileInfo(notes).isDir());
    EXPECT_EQ(desktop.text1.text_, QStringLiteral("new"));
}

TEST_F(NotesFile, AnUnreadableFileFailsTheReadInsteadOfLookingEmpty)
{
    ASSERT_TRUE(QFile::link("/proc/self/mem", desktop.notesPath()));
    EXPECT_ANY_THROW(form.Form_Load());
    EXPECT_TRUE(desktop.settings.reads.isEmpty());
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
        qint64 size;
        qint64 room; // what the limit leaves above the memory in use
        const char* inWords;
    };
    const Case cases[] = {
        {"too large to read", qint64(256) << 20, qint64(256) << 20, "268,435,456 bytes (256.0 MB)"},
        {"a line too long to lay out", qint64(64) << 20, qint64(512) << 20, "67,108,864 bytes (64.0 MB)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile file(desktop.notesPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(c.size)); // sparse, all one line
        file.close();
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
                const bool named = platform::qt::toQString(error.message()).contains(desktop.notesPath()) &&
                    platform::qt::toQString(error.message()).contains(QLatin1String(c.inWords)) &&
                    platform::qt::toQString(error.message()).contains(QLatin1String("more than Quillet can hold in memory"));
                std::_Exit(named && desktop.text1.text_.isEmpty() && desktop.settings.reads.isEmpty() ? 0 : 2);
            }
            std::_Exit(1);
        };
        EXPECT_EXIT(loadUnderTheLimit(), ::testing::ExitedWithCode(0), "");
    }
}

TEST_F(NotesFile, ARevertThatCannotReadTheFileLeavesTextCaretAndEncodingAsTheyWere)
{
    startWith("K\xe4se\r\n");
    desktop.text1.text_ = QStringLiteral("K\u00e4se und Brot");
    desktop.text1.select(4, 3);
    const int assignmentsBefore = desktop.text1.assignments;
    QFile::remove(desktop.notesPath());
    ASSERT_TRUE(QFile::link("/proc/self/mem", desktop.notesPath()));
    EXPECT_ANY_THROW(form.mnuRevert_Click());
    EXPECT_EQ(desktop.text1.text_, QStringLiteral("K\u00e4se und Brot"));
    EXPECT_EQ(desktop.text1.assignments, assignmentsBefore) << "the text box was touched";
    EXPECT_EQ(desktop.text1.selStart, 4);
    EXPECT_EQ(desktop.text1.selLength, 3);
    QFile::remove(desktop.notesPath());
    form.mnuSave_Click();
    EXPECT_EQ(desktop.notes(), QByteArray("K\xe4se und Brot\r\n")) << "saved in another encoding";
}

TEST_F(NotesFile, ARevertReplacesTheTextInOneAssignment)
{
    startWith("old\r\n");
    desktop.writeNotes("new\r\ntext\r\n");
    const int assignmentsBefore = desktop.text1.assignments;
    form.mnuRevert_Click();
    EXPECT_EQ(desktop.text1.text_, QStringLiteral("new\r\ntext"));
    EXPECT_EQ(desktop.text1.assignments, assignmentsBefore + 1);
}
