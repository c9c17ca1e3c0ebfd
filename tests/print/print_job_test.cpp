/*
 * Runs the form's print command against a fake printer and compares what was printed, line by
 * line, with hand-written pages. A started form brings its own fake desktop; a test sets the text
 * and clock there, calls mnuPrint_Click and then reads the printer's documents and the screen's
 * pointer changes. What holds only during a job is seen through the printer's beforeLine hook,
 * which runs just before a line is recorded and can read the spool file, move the clock or throw.
 * A document counts as printed once endDoc has run, so a job that breaks off leaves the list of
 * documents empty.
 */
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "shell/form1.h"
#include "support/fakes.h"
#include "support/started_form.h"
#include "support/text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

// Reads in binary so that line breaks and encoded letters come back byte for byte. "(absent)"
// keeps a missing file apart from an empty one, which gives an empty string.
std::string spoolBytes(const Form1& form)
{
    std::ifstream file(std::filesystem::path(form.TempFile()), std::ios::binary);
    return file ? std::string(std::istreambuf_iterator<char>(file), {}) : "(absent)";
}

bool spoolGone(const Form1& form)
{
    return !platform::fileEntryExists(form.TempFile());
}

// The texts of each printed document's pages, line by line.
using PageTexts = std::vector<std::u16string>;
// Fonts are dropped here. A page without lines stays in the result as an empty list, so a page too
// many or too few shows up in a comparison.
std::vector<std::vector<PageTexts>> printedTexts(const fakes::Printer& printer)
{
    std::vector<std::vector<PageTexts>> documents;
    for (const fakes::PrintedDocument& document : printer.documents) {
        std::vector<PageTexts>& pages = documents.emplace_back();
        for (const fakes::PrintedPage& page : document) {
            PageTexts& lines = pages.emplace_back();
            for (const fakes::PrintedLine& line : page)
                lines.push_back(line.text);
        }
    }
    return documents;
}

// The header line of a page, as printed for a program in that directory at the clock's time.
// The letters of these tests are ASCII, which the fake lowers as any case mapping would.
std::u16string lowered(const std::u16string& text)
{
    return fakes::TextCase().toLower(text);
}

// Only the path, date and time are lowered; " - Page " keeps its capital and the five leading
// spaces are the margin. With the fake clock's defaults page 1 ends in "quillet.txt on 21/12/1998
// at 14:05:09 - Page 1". The clock is read when this is called, so it suits tests whose clock
// stands still during the job.
std::u16string headerLine(const std::u16string& directory, const fakes::Clock& clock, int page)
{
    const std::u16string path = platform::pathInDirectory(directory, u"quillet.txt");
    const std::u16string heading = path + u" on " + clock.date + u" at " + clock.time;
    return u"     " + lowered(heading) + u" - Page " + testText::number(page);
}

// Breaks go between lines and not after the last, so numberedText(3) is "1\r\n2\r\n3" and a count
// of 61 means exactly 61 lines.
std::u16string numberedText(int lines)
{
    std::u16string text;
    for (int i = 1; i <= lines; ++i)
        text += (i > 1 ? u"\r\n" : u"") + testText::number(i);
    return text;
}

std::u16string describe(const fakes::PrintedLine& line)
{
    return line.fontName + u" " + testText::number(line.fontSize) + (line.bold ? u" bold" : u"");
}

// The names in a folder, hidden ones too, in order.
std::vector<std::u16string> entries(const std::filesystem::path& folder)
{
    std::vector<std::u16string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().u16string());
    // directory_iterator promises no order, so a comparison with a fixed list needs the sort.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(PrintJob, EachPageHasItsHeaderAndABlankLineAboveTheTextWithTheMargin)
{
    // A page that fills exactly is followed by one with just a header and blank line: "one", "
    // two" and the empty last line fill three lines, hence the closing {}. Wrapping at 10 lets the
    // word that crosses the position finish, so "aaa bbb ccc" prints with 11 characters. With both
    // values 0 each space ends a row, yet the three rows of "ab  cd" share a page, as the page
    // changes after a whole text line.
    const struct {
        std::u16string text;
        std::int16_t wordWrapPos, linesPerPage;
        std::vector<std::vector<std::u16string>> bodies; // each page's lines below its header and blank line
    } cases[] = {
        {u"", 60, 60, {{u"     "}}},
        {u"first\r\nsecond\r\nthird", 60, 2, {{u"     first", u"     second"}, {u"     third"}}},
        {u"one\r\n  two\r\n", 60, 3, {{u"     one", u"       two", u"     "}, {}}},
        {u"aaa bbb ccc ddd", 10, 60, {{u"     aaa bbb ccc", u"     ddd"}}},
        {u"ab  cd\r\nef", 0, 0, {{u"     ab", u"     ", u"     cd"}, {u"     ef"}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "\"" << testText::utf8(c.text) << "\" wrapped at " << c.wordWrapPos
                                          << ", " << c.linesPerPage << " lines a page");
        fakes::StartedForm started({{u"WordWrapPos", testText::number(c.wordWrapPos)},
                                    {u"LinesPerPage", testText::number(c.linesPerPage)}});
        // Set after start-up, so it replaces whatever loading put in the text box.
        started.desktop.text1.text_ = c.text;
        started.form.mnuPrint_Click();

        std::vector<PageTexts> pages;
        for (std::size_t page = 0; page < c.bodies.size(); ++page) {
            PageTexts& lines = pages.emplace_back();
            lines = {headerLine(started.desktop.app.directory, started.desktop.clock, int(page + 1)), u""};
            lines.insert(lines.end(), c.bodies[page].begin(), c.bodies[page].end());
        }
        // The expected value holds one document, so pages spread over two documents fail as well.
        EXPECT_EQ(printedTexts(started.desktop.printer), std::vector<std::vector<PageTexts>>{pages});
    }
}

TEST(PrintJob, TheHeaderIsBold9PointAndTheBlankLineAndTextAreCourierNew10)
{
    // One line a page turns the two text lines into three pages, the last without text.
    fakes::StartedForm started({{u"LinesPerPage", u"1"}});
    fakes::Desktop& desktop = started.desktop;
    Form1& form = started.form;
    desktop.text1.text_ = u"one\r\ntwo";
    desktop.printer.setFontName(u"Arial");
    desktop.printer.setFontBold(true); // bold before the job does not reach the text
    form.mnuPrint_Click();
    ASSERT_EQ(desktop.printer.documents.size(), 1u);
    for (const fakes::PrintedPage& page : desktop.printer.documents[0]) {
        std::vector<std::u16string> fonts;
        for (const fakes::PrintedLine& line : page)
            fonts.push_back(describe(line));
        std::vector<std::u16string> expected = {u"Courier New 9 bold", u"Courier New 10"};
        // Pages one and two hold header, blank line and text. The third follows the full page of
        // "two" and stops after the blank line.
        if (page.size() == 3)
            expected.push_back(u"Courier New 10");
        EXPECT_EQ(fonts, expected);
    }
    EXPECT_EQ(desktop.printer.documents[0].size(), 3u);
    // The job leaves its own font in place; Arial and bold from before it are not put back.
    EXPECT_EQ(desktop.printer.fontName(), u"Courier New");
    EXPECT_EQ(desktop.printer.fontSize(), 10.0f);
    EXPECT_FALSE(desktop.printer.fontBold());
    EXPECT_EQ(desktop.printer.marginColumns, 5); // tab stops and too-wide rows count from the text
}

TEST(PrintJob, TheHeaderRestoresTheSizeThePrinterReportedNotAFixedTen)
{
    fakes::StartedForm started({});
    fakes::Desktop& desktop = started.desktop;
    Form1& form = started.form;
    desktop.text1.text_ = u"text";
    // From now on the fake answers 10.5 when asked for its size but records each line with the
    // size last set. The lines below the header therefore show 10.5 only if the job reads the size
    // before the header and sets that value again; a fixed 10 would be recorded as 10.
    desktop.printer.reportedSize = 10.5f; // the nearest size this printer has
    form.mnuPrint_Click();
    ASSERT_EQ(desktop.printer.documents.size(), 1u);
    std::vector<std::u16string> fonts;
    for (const fakes::PrintedLine& line : desktop.printer.documents[0][0])
        fonts.push_back(describe(line));
    EXPECT_EQ(fonts, (std::vector<std::u16string>{u"Courier New 9 bold", u"Courier New 10.5", u"Courier New 10.5"}));
}

TEST(PrintJob, TheHeaderIsLowerCasedUpToThePageNumberWithTheDateAndTimeOfEachPage)
{
    const struct {
        std::u16string date, time;
    } clocks[] = {
        {u"21/12/1998", u"14:05:09"},
        {u"12/21/98", u"2:05:09 PM"},
        {u"21-Dec-1998", u"14:05:09"},
    };
    for (const auto& clock : clocks) {
        SCOPED_TRACE(testText::utf8(clock.date + u" " + clock.time));
        // A start in a folder of its own name, which the header lowers too.
        fakes::Desktop run;
        // The directory has to be in place before Form_Load, which builds the spool path from it.
        run.app.directory = (run.directory.path() / "My NOTES").u16string();
        EXPECT_TRUE(std::filesystem::create_directory(run.app.directory));
        Form1 printing(run.runtime());
        printing.Form_Load(); // no notes file: 60 lines per page
        // One line more than the 60 of a page, so the job has a second header to print.
        run.text1.text_ = numberedText(61);
        run.clock.date = clock.date;
        run.clock.time = clock.time;
        // The job crosses a minute: the second page's header shows the later time.
        run.printer.beforeLine = [&](const std::u16string& text) {
            if (text == u"     60")
                run.clock.time = u"14:06:00";
        };
        printing.mnuPrint_Click();

        std::vector<std::vector<std::u16string>> headers; // the first line of each page of each document
        for (const std::vector<PageTexts>& document : printedTexts(run.printer)) {
            std::vector<std::u16string>& firstLines = headers.emplace_back();
            // The placeholder avoids reading the first line of a page that has none.
            for (const PageTexts& page : document)
                firstLines.push_back(page.empty() ? u"(empty page)" : page[0]);
        }
        const std::u16string path = (std::filesystem::path(run.app.directory) / "quillet.txt").u16string();
        const std::u16string first = u"     " + lowered(path + u" on " + clock.date + u" at " + clock.time) + u" - Page 1";
        const std::u16string second = u"     " + lowered(path + u" on " + clock.date + u" at 14:06:00") + u" - Page 2";
        EXPECT_EQ(headers, (std::vector<std::vector<std::u16string>>{{first, second}}));
        // The expected headers come from the same lowered() call, so this literal is what proves
        // that "My NOTES" really turned into "my notes". make_preferred gives it the separators of
        // the platform.
        const std::u16string folderAndFile =
            (std::filesystem::path(u"/my notes") / u"quillet.txt").make_preferred().u16string();
        EXPECT_NE(first.find(folderAndFile + u" on "), std::u16string::npos) << "the folder's name not lowered";
    }
}

TEST(PrintJob, LegacyBytesThatHappenToBeValidUtf8PrintAsTheTextSays)
{
    // A lone 0xE9 is not valid UTF-8, so these notes count as Windows-1252 and the text below is
    // spooled as the bytes C3 A9. Those bytes are also the UTF-8 form of a single e with an acute
    // accent, which is what would print if the encoding were guessed afresh from the spool file.
    fakes::StartedForm started({}, "caf\xe9\r\n");
    started.desktop.text1.text_ = u"\u00c3\u00a9"; // 0xC3 0xA9 in Windows-1252
    started.form.mnuPrint_Click();
    ASSERT_EQ(started.desktop.printer.documents.size(), 1u);
    EXPECT_EQ(started.desktop.printer.documents[0][0][2].text, u"     \u00c3\u00a9");
}

TEST(PrintJob, TheSpoolFileHoldsTheTextInTheNotesEncodingOnlyWhileTheJobRuns)
{
    // The first two cases keep the encoding the notes had. In the third the typed character does
    // not exist in Windows-1252, so the whole text is spooled as UTF-8 and the accented letter
    // changes from E9 to C3 A9.
    const struct {
        std::string notes;
        std::u16string typed;
        std::string spooled;
        std::u16string printed;
    } cases[] = {
        {"caf\xe9\r\n", u" ok", "caf\xe9 ok\r\n", u"     caf\u00e9 ok"},
        {"caf\xc3\xa9\r\n", u" ok", "caf\xc3\xa9 ok\r\n", u"     caf\u00e9 ok"},
        {"caf\xe9\r\n", u" \u65e5", "caf\xc3\xa9 \xe6\x97\xa5\r\n",
         u"     caf\u00e9 \u65e5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testText::hex(c.notes) + " with \"" + testText::utf8(c.typed) + "\" typed");
        fakes::StartedForm started({}, c.notes);
        fakes::Desktop& run = started.desktop;
        Form1& printing = started.form;
        // Loading drops the final line break, so the typed text continues the same line; the spool
        // file ends with a break again.
        run.text1.text_ += c.typed;
        std::string during;
        std::vector<bool> busyDuring;
        run.printer.beforeLine = [&](const std::u16string&) {
            // Keeps the bytes seen before the header, which shows that the spool file is complete
            // before the first line is printed.
            if (during.empty())
                during = spoolBytes(printing);
            busyDuring = run.screen.busy;
        };
        printing.mnuPrint_Click();
        EXPECT_EQ(during, c.spooled);
        const PageTexts page = {headerLine(run.app.directory, run.clock, 1), u"", c.printed};
        EXPECT_EQ(printedTexts(run.printer), std::vector<std::vector<PageTexts>>{{page}});
        EXPECT_TRUE(spoolGone(printing));
        // The hook overwrites this at each line, so it holds the state at the last one: busy was
        // set once and not yet cleared.
        EXPECT_EQ(busyDuring, std::vector<bool>{true});
        EXPECT_EQ(run.screen.busy, (std::vector<bool>{true, false}));
        // Only the notes file is left in the program directory.
        EXPECT_EQ(entries(run.directory.path()), std::vector<std::u16string>{u"quillet.txt"});
    }
}

TEST(PrintJob, AFileLeftAtTheSpoolNameIsReplaced)
{
    fakes::StartedForm started({});
    fakes::Desktop& desktop = started.desktop;
    Form1& form = started.form;
    desktop.text1.text_ = u"secret";
    // The old content is 31 bytes and the new one 8, so a file overwritten in place without being
    // cut would show a leftover tail.
    platform::writeNewFile(form.TempFile(), "old spool, longer than the text");
    std::string during;
    desktop.printer.beforeLine = [&](const std::u16string&) {
        if (during.empty())
            during = spoolBytes(form);
    };
    form.mnuPrint_Click();
    EXPECT_EQ(during, "secret\r\n");
    EXPECT_TRUE(spoolGone(form));
    ASSERT_EQ(desktop.printer.documents.size(), 1u);
    EXPECT_EQ(desktop.printer.documents[0][0][2].text, u"     secret");
}

TEST(PrintJob, AJobThatFailsPartWayLeavesNoSpoolFileAndTheNormalPointer)
{
    fakes::StartedForm started({});
    fakes::Desktop& desktop = started.desktop;
    Form1& form = started.form;
    desktop.text1.text_ = u"one\r\ntwo\r\nthree";
    // The header, blank line and "one" are already recorded when this throws, so the job fails
    // with a document begun and its spool file written.
    desktop.printer.beforeLine = [](const std::u16string& text) {
        if (text == u"     two")
            throw platform::RuntimeError(u"Cannot print on Office: the printer is out of paper");
    };
    EXPECT_THROW(form.mnuPrint_Click(), platform::RuntimeError);
    EXPECT_TRUE(spoolGone(form));
    // The pointer goes back to normal although the exception passes on to the caller.
    EXPECT_EQ(desktop.screen.busy, (std::vector<bool>{true, false}));
    EXPECT_TRUE(desktop.printer.documents.empty());
}

TEST(PrintJob, ASpoolFileThatCannotBeCreatedEndsTheJobBeforeAnythingIsPrinted)
{
    fakes::StartedForm started({});
    fakes::Desktop& desktop = started.desktop;
    Form1& form = started.form;
    // A folder at the spool name makes creating the file fail.
    ASSERT_TRUE(std::filesystem::create_directory(form.TempFile()));
    try {
        form.mnuPrint_Click();
        FAIL() << "the job went on without its spool file";
    } catch (const platform::RuntimeError& error) {
        EXPECT_NE(error.message().find(form.TempFile()), std::u16string::npos) << error.what();
    }
    // The cleanup must not remove an entry that the job did not create. The folder is empty, so
    // deleting by name could succeed.
    EXPECT_TRUE(std::filesystem::is_directory(form.TempFile()));
    // Looks at the document in progress too, since a header printed too early would not appear
    // among the finished ones.
    EXPECT_TRUE(desktop.printer.unfinished().empty());
    EXPECT_TRUE(desktop.printer.documents.empty());
    EXPECT_EQ(desktop.screen.busy, (std::vector<bool>{true, false}));
}
