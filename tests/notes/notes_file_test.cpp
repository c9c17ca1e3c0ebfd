#include "shell/form1.h"
#include "support/fakes.h"

#include <QDir>
#include <QFile>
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
        EXPECT_EQ(desktop.text1.text(), c.text) << c.file.toHex().toStdString();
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
        EXPECT_EQ(desktop.text1.text(), text);
    }
}

TEST_F(NotesFile, SaveWritesTheSettingsFirstThenCreatesAMissingFile)
{
    form.Form_Load();
    desktop.text1.text_ = "new";
    desktop.settings.failWrites = true;
    EXPECT_ANY_THROW(form.mnuSave_Click());
    EXPECT_FALSE(QFile::exists(desktop.notesPath()));
    desktop.settings.failWrites = false;
    form.mnuSave_Click();
    EXPECT_EQ(desktop.settings.writes.size(), 9);
    EXPECT_EQ(desktop.notes(), QByteArray("new\r\n"));
    EXPECT_EQ(desktop.text1.text(), QStringLiteral("new"));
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
    EXPECT_EQ(desktop.text1.text(), QStringLiteral("unsaved edits"));
    EXPECT_EQ(desktop.menus.checked, marksBefore);
}

TEST_F(NotesFile, RevertShowsWhatIsOnDiskAndLeavesSettingsAlone)
{
    startWith("saved\r\n");
    desktop.writeNotes("changed elsewhere\r\n");
    desktop.window.setTop(42);
    const qsizetype readsBefore = desktop.settings.reads.size();
    form.mnuRevert_Click();
    EXPECT_EQ(desktop.text1.text(), QStringLiteral("changed elsewhere"));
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
    EXPECT_EQ(desktop.text1.text(), QStringLiteral("new"));
}

TEST_F(NotesFile, AnUnreadableFileFailsTheReadInsteadOfLookingEmpty)
{
    ASSERT_TRUE(QFile::link("/proc/self/mem", desktop.notesPath()));
    EXPECT_ANY_THROW(form.Form_Load());
    EXPECT_TRUE(desktop.settings.reads.isEmpty());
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
    EXPECT_EQ(desktop.text1.text(), QStringLiteral("K\u00e4se und Brot"));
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
    EXPECT_EQ(desktop.text1.text(), QStringLiteral("new\r\ntext"));
    EXPECT_EQ(desktop.text1.assignments, assignmentsBefore + 1);
}
