#include "platform/qt/std_text.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "shell/form1.h"
#include "support/fakes.h"
#include "support/started_form.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class PrintJob : public ::testing::Test {
protected:
    void start(std::int16_t wordWrapPos, std::int16_t linesPerPage)
    {
        desktop.writeNotes("notes\r\n");
        desktop.storeSetting("WordWrapPos", QString::number(wordWrapPos));
        desktop.storeSetting("LinesPerPage", QString::number(linesPerPage));
        form.Form_Load();
    }
    QByteArray spoolBytes() const
    {
        QFile file(platform::qt::toQString(form.TempFile()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(absent)");
    }
    bool spoolGone() const { return !platform::fileEntryExists(form.TempFile()); }

    fakes::Desktop desktop;
    Form1 form{desktop.runtime()};
};

// The header line of a page, as printed for a program in that directory at the clock's time.
QString headerLine(const QString& directory, const fakes::Clock& clock, int page)
{
    const QString path = platform::qt::toQString(platform::pathInDirectory(platform::qt::stdView(directory), u"quillet.txt"));
    const QString heading = path + " on " + clock.date + " at " + clock.time;
    return "     " + heading.toLower() + " - Page " + QString::number(page);
}

QString numberedText(int lines)
{
    QStringList text;
    for (int i = 1; i <= lines; ++i)
        text.append(QString::number(i));
    return text.join("\r\n");
}

QString describe(const fakes::PrintedLine& line)
{
    const QString bold = line.bold ? " bold" : "";
    return QStringLiteral("%1 %2%3").arg(line.fontName).arg(line.fontSize).arg(bold);
}

} // namespace

TEST_F(PrintJob, EachPageHasItsHeaderAndABlankLineAboveTheTextWithTheMargin)
{
    const struct {
        QString text;
        std::int16_t wordWrapPos, linesPerPage;
        std::vector<QStringList> bodies; // each page's lines below its header and blank line
    } cases[] = {
        {"", 60, 60, {{"     "}}},
        {"first\r\nsecond\r\nthird", 60, 2, {{"     first", "     second"}, {"     third"}}},
        {"one\r\n  two\r\n", 60, 3, {{"     one", "       two", "     "}, {}}},
        {"aaa bbb ccc ddd", 10, 60, {{"     aaa bbb ccc", "     ddd"}}},
        {"ab  cd\r\nef", 0, 0, {{"     ab", "     ", "     cd"}, {"     ef"}, {}}},
    };
    for (const auto& c : cases) {
        fakes::StartedForm run({{"WordWrapPos", QString::number(c.wordWrapPos)},
                                {"LinesPerPage", QString::number(c.linesPerPage)}});
        run.desktop.text1.text_ = c.text;
        run.form.mnuPrint_Click();

        ASSERT_EQ(run.desktop.printer.documents.size(), 1u) << c.text.toStdString();
        const fakes::PrintedDocument& document = run.desktop.printer.documents[0];
        ASSERT_EQ(document.size(), c.bodies.size()) << c.text.toStdString();
        for (std::size_t page = 0; page < document.size(); ++page) {
            QStringList expected = {headerLine(run.desktop.app.directory, run.desktop.clock, int(page + 1)),
                                    ""};
            expected += c.bodies[page];
            QStringList texts;
            for (const fakes::PrintedLine& line : document[page])
                texts.append(line.text);
            EXPECT_EQ(texts, expected) << c.text.toStdString() << ", page " << page + 1;
        }
    }
}

TEST_F(PrintJob, TheHeaderIsBold9PointAndTheBlankLineAndTextAreCourierNew10)
{
    start(60, 1);
    desktop.text1.text_ = "one\r\ntwo";
    desktop.printer.setFontName(u"Arial");
    desktop.printer.setFontBold(true); // bold before the job does not reach the text
    form.mnuPrint_Click();
    ASSERT_EQ(desktop.printer.documents.size(), 1u);
    for (const fakes::PrintedPage& page : desktop.printer.documents[0]) {
        QStringList fonts;
        for (const fakes::PrintedLine& line : page)
            fonts.append(describe(line));
        QStringList expected = {"Courier New 9 bold", "Courier New 10"};
        if (page.size() == 3)
            expected.append("Courier New 10");
        EXPECT_EQ(fonts, expected);
    }
    EXPECT_EQ(desktop.printer.documents[0].size(), 3u);
    EXPECT_EQ(desktop.printer.fontName(), u"Courier New");
    EXPECT_EQ(desktop.printer.fontSize(), 10.0f);
    EXPECT_FALSE(desktop.printer.fontBold());
    EXPECT_EQ(desktop.printer.marginColumns, 5); // tab stops and too-wide rows count from the text
}

TEST_F(PrintJob, TheHeaderRestoresTheSizeThePrinterReportedNotAFixedTen)
{
    start(60, 60);
    desktop.text1.text_ = "text";
    desktop.printer.reportedSize = 10.5f; // the nearest size this printer has
    form.mnuPrint_Click();
    ASSERT_EQ(desktop.printer.documents.size(), 1u);
    QStringList fonts;
    for (const fakes::PrintedLine& line : desktop.printer.documents[0][0])
        fonts.append(describe(line));
    EXPECT_EQ(fonts, (QStringList{"Courier New 9 bold", "Courier New 10.5", "Courier New 10.5"}));
}

TEST_F(PrintJob, TheHeaderIsLowerCasedUpToThePageNumberWithTheDateAndTimeOfEachPage)
{
    const struct {
        QString date, time;
    } clocks[] = {
        {"21/12/1998", "14:05:09"},
        {"12/21/98", "2:05:09 PM"},
        {"21-Dec-1998", "14:05:09"},
    };
    for (const auto& clock : clocks) {
        fakes::Desktop run;
        run.app.directory = QDir(run.directory.path()).filePath("My NOTES");
        ASSERT_TRUE(QDir().mkdir(run.app.directory));
        Form1 printing(run.runtime());
        printing.Form_Load(); // no notes file: 60 lines per page
        run.text1.text_ = numberedText(61);
        run.clock.date = clock.date;
        run.clock.time = clock.time;
        // The job crosses a minute: the second page's header shows the later time.
        run.printer.beforeLine = [&](const QString& text) {
            if (text == "     60")
                run.clock.time = "14:06:00";
        };
        printing.mnuPrint_Click();

        ASSERT_EQ(run.printer.documents.size(), 1u);
        const fakes::PrintedDocument& document = run.printer.documents[0];
        ASSERT_EQ(document.size(), 2u);
        const QString path = QDir(run.app.directory).filePath("quillet.txt");
        const QString heading = path + " on " + clock.date + " at " + clock.time;
        EXPECT_EQ(document[0][0].text, "     " + heading.toLower() + " - Page 1");
        EXPECT_EQ(document[1][0].text,
                  "     " + (path + " on " + clock.date + " at 14:06:00").toLower() + " - Page 2");
        EXPECT_TRUE(document[0][0].text.contains("/my notes/quillet.txt on "));
    }
}

TEST_F(PrintJob, LegacyBytesThatHappenToBeValidUtf8PrintAsTheTextSays)
{
    fakes::StartedForm started({}, "caf\xe9\r\n");
    started.desktop.text1.text_ = QStringLiteral("\u00c3\u00a9"); // 0xC3 0xA9 in Windows-1252
    started.form.mnuPrint_Click();
    ASSERT_EQ(started.desktop.printer.documents.size(), 1u);
    EXPECT_EQ(started.desktop.printer.documents[0][0][2].text, QStringLiteral("     \u00c3\u00a9"));
}

TEST_F(PrintJob, TheSpoolFileHoldsTheTextInTheNotesEncodingOnlyWhileTheJobRuns)
{
    const struct {
        QByteArray notes;
        QString typed;
        QByteArray spooled;
        QString printed;
    } cases[] = {
        {"caf\xe9\r\n", " ok", "caf\xe9 ok\r\n", QStringLiteral("     caf\u00e9 ok")},
        {"caf\xc3\xa9\r\n", " ok", "caf\xc3\xa9 ok\r\n", QStringLiteral("     caf\u00e9 ok")},
        {"caf\xe9\r\n", QStringLiteral(" \u65e5"), "caf\xc3\xa9 \xe6\x97\xa5\r\n",
         QStringLiteral("     caf\u00e9 \u65e5")},
    };
    for (const auto& c : cases) {
        fakes::StartedForm started({}, c.notes);
        fakes::Desktop& run = started.desktop;
        Form1& printing = started.form;
        run.text1.text_ += c.typed;
        QByteArray during;
        QFile::Permissions permissions;
        std::vector<bool> busyDuring;
        run.printer.beforeLine = [&](const QString&) {
            QFile file(platform::qt::toQString(printing.TempFile()));
            if (during.isEmpty() && file.open(QIODevice::ReadOnly)) {
                during = file.readAll();
                permissions = file.permissions();
            }
            busyDuring = run.screen.busy;
        };
        printing.mnuPrint_Click();
        EXPECT_EQ(during, c.spooled) << c.notes.toHex().toStdString();
        // The notes are nobody else's to read while they wait in the spool file.
        EXPECT_FALSE(permissions & (QFile::ReadGroup | QFile::ReadOther));
        ASSERT_EQ(run.printer.documents.size(), 1u);
        EXPECT_EQ(run.printer.documents[0][0][2].text, c.printed);
        EXPECT_FALSE(platform::fileEntryExists(printing.TempFile()));
        EXPECT_EQ(busyDuring, std::vector<bool>{true});
        EXPECT_EQ(run.screen.busy, (std::vector<bool>{true, false}));
        // Only the notes file is left in the program directory.
        const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        EXPECT_EQ(QDir(run.directory.path()).entryList(everything), QStringList{"quillet.txt"});
    }
}

TEST_F(PrintJob, WhateverStandsAtTheSpoolNameIsReplacedAndNoLinkIsFollowed)
{
    start(60, 60);
    desktop.text1.text_ = "secret";
    const QString victim = QDir(desktop.directory.path()).filePath("victim");
    const QString nowhere = QDir(desktop.directory.path()).filePath("nowhere");
    const struct {
        const char* what;
        std::function<void()> place;
    } cases[] = {
        {"a file left by an interrupted job",
         [&] { platform::writeNewFile(form.TempFile(), "old spool, longer than the text"); }},
        {"a link to another file", [&] { ASSERT_TRUE(QFile::link(victim, platform::qt::toQString(form.TempFile()))); }},
        {"a link that leads nowhere", [&] { ASSERT_TRUE(QFile::link(nowhere, platform::qt::toQString(form.TempFile()))); }},
    };
    for (const auto& c : cases) {
        platform::saveTextAtomically(platform::qt::stdView(victim), {u"victim's own"}, platform::TextEncoding::Utf8);
        c.place();
        QByteArray during;
        desktop.printer.beforeLine = [&](const QString&) {
            if (during.isEmpty())
                during = spoolBytes();
        };
        form.mnuPrint_Click();
        EXPECT_EQ(during, QByteArray("secret\r\n")) << c.what;
        EXPECT_TRUE(spoolGone()) << c.what;
        EXPECT_EQ(platform::readFileBytes(platform::qt::stdView(victim)), std::string("victim's own")) << c.what;
        EXPECT_FALSE(QFileInfo::exists(nowhere)) << c.what;
    }
    ASSERT_EQ(desktop.printer.documents.size(), 3u);
    for (const fakes::PrintedDocument& document : desktop.printer.documents)
        EXPECT_EQ(document[0][2].text, QStringLiteral("     secret"));
}

TEST_F(PrintJob, AJobThatFailsPartWayLeavesNoSpoolFileAndTheNormalPointer)
{
    start(60, 60);
    desktop.text1.text_ = "one\r\ntwo\r\nthree";
    desktop.printer.beforeLine = [](const QString& text) {
        if (text == "     two")
            throw platform::RuntimeError(u"Cannot print on Office: the printer is out of paper");
    };
    EXPECT_THROW(form.mnuPrint_Click(), platform::RuntimeError);
    EXPECT_TRUE(spoolGone());
    EXPECT_EQ(desktop.screen.busy, (std::vector<bool>{true, false}));
    EXPECT_TRUE(desktop.printer.documents.empty());
}

TEST_F(PrintJob, ASpoolFileThatCannotBeCreatedEndsTheJobBeforeAnythingIsPrinted)
{
    start(60, 60);
    ASSERT_TRUE(QDir().mkdir(platform::qt::toQString(form.TempFile())));
    try {
        form.mnuPrint_Click();
        FAIL() << "the job went on without its spool file";
    } catch (const platform::RuntimeError& error) {
        EXPECT_TRUE(platform::qt::toQString(error.message()).contains(platform::qt::toQString(form.TempFile()))) << error.what();
    }
    EXPECT_TRUE(QFileInfo(platform::qt::toQString(form.TempFile())).isDir());
    EXPECT_TRUE(desktop.printer.unfinished().empty());
    EXPECT_TRUE(desktop.printer.documents.empty());
    EXPECT_EQ(desktop.screen.busy, (std::vector<bool>{true, false}));
}
