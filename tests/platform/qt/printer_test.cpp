/*
 * Prints through the printer class into a real PDF and examines the file with poppler's
 * command-line tools. Lines go to the printer, endDoc hands the finished bytes to the PdfFile
 * destination, and that overwrites out.pdf in the test's temporary folder; pdfinfo, pdftotext,
 * pdffonts and pdftoppm then report pages, text, word positions, faces and pixels. A result has to
 * be read after endDoc and before the next document replaces it. The poppler tools must be on the
 * path, or the helper that runs them reports a failure and returns empty text.
 */
#include "platform/qt/pdf_destination.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/std_text.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "shell/form1.h"
#include "support/fakes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

using platform::qt::Paper;
using platform::qt::QtPrinter;

// The tests' destination: each document replaces the content of a PDF file, on the paper the
// test chose; a test can make it refuse documents, when they begin or when they are handed over.
class PdfFile : public platform::qt::PdfDestination {
public:
    explicit PdfFile(QString path, Paper paperOffered = {}) : paper(std::move(paperOffered)), path_(std::move(path)) {}

    Paper paperForDocument() override
    {
        // Counted before the refusal, so a document turned away here still shows in begun.
        ++begun;
        if (refusedAtBegin)
            throw platform::RuntimeError(*refusedAtBegin);
        return paper;
    }
    void take(const QByteArray& pdf) override
    {
        if (refusedAtHandOver)
            throw platform::RuntimeError(*refusedAtHandOver);
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(pdf) != pdf.size())
            ADD_FAILURE() << "cannot write " << path_.toStdString() << ": " << file.errorString().toStdString();
        ++taken;
    }

    Paper paper;
    std::optional<std::u16string> refusedAtBegin;
    std::optional<std::u16string> refusedAtHandOver;
    int begun = 0; // documents that asked for the paper
    int taken = 0;

private:
    QString path_;
};

// The standard output of a poppler tool run on the file.
QString popplerTool(const QString& tool, QStringList arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // waitForFinished is also false when the tool could not start or ran longer than 30 seconds.
    // The failure is not fatal: the caller goes on with an empty string, from which pageCount, for
    // one, makes 0.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << process.errorString().toStdString()
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString& pdf)
{
    // MultilineOption lets ^ and $ match at the lines of the report; without it the pattern would
    // match only a report made of that one line.
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                   QRegularExpression::MultilineOption);
    return pages.match(popplerTool("pdfinfo", {pdf})).captured(1).toInt();
}

QString pageText(const QString& pdf, int page)
{
    const QString number = QString::number(page);
    return popplerTool("pdftotext", {"-layout", "-f", number, "-l", number, pdf, "-"});
}

QStringList fontNames(const QString& pdf)
{
    // Two heading lines, then one font a line, its name first.
    QStringList lines = popplerTool("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts);
    QStringList names;
    // An embedded subset carries a prefix, so ABCDEF+CourierNew is cut to CourierNew; a name
    // without a plus sign stays whole.
    for (qsizetype i = 2; i < lines.size(); ++i)
        names.append(lines[i].section(' ', 0, 0, QString::SectionSkipEmpty).section('+', -1));
    return names;
}

// The document's word boxes, in points from the top left of the paper.
QString wordBoxesText(const QString& pdf)
{
    return popplerTool("pdftotext", {"-bbox", pdf, "-"});
}

// One edge (xMin, yMin, xMax or yMax) of the first box of the word among the boxes.
double wordEdge(const QString& boxes, const char* word, const char* edge)
{
    // For the word abc and the edge xMin this looks for the xMin value and then, past the end of
    // the same tag, for abc up to the next tag, so that abcd does not match. The word goes into
    // the pattern unescaped and must hold no special characters.
    const QRegularExpression box(QStringLiteral("%1=\"([0-9.]+)\"[^>]*>%2<").arg(edge, word));
    const QRegularExpressionMatch match = box.match(boxes);
    EXPECT_TRUE(match.hasMatch()) << word << " not in " << boxes.toStdString();
    return match.captured(1).toDouble();
}

// The boxes of the page's words, in points from the top left of the paper.
std::vector<QRectF> wordBoxes(const QString& pdf, int page)
{
    const QString number = QString::number(page);
    const QString boxes = popplerTool("pdftotext", {"-bbox", "-f", number, "-l", number, pdf, "-"});
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\""));
    std::vector<QRectF> found;
    for (const QRegularExpressionMatch& match : word.globalMatch(boxes)) {
        found.push_back(QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                               QPointF(match.captured(3).toDouble(), match.captured(4).toDouble())));
    }
    return found;
}

bool isCourierFace(const QString& font)
{
    return font.startsWith("LiberationMono") || font.startsWith("CourierNew");
}

// Gives a test its own temporary folder, deleted with the fixture, and a destination writing into
// it. The folder must be declared before the destination, whose initialiser already asks for the
// path inside it.
class QtPrinterPdf : public ::testing::Test {
protected:
    QString pdf() const { return QDir(dir.path()).filePath("out.pdf"); }
    QTemporaryDir dir;
    PdfFile file{pdf()};
};

} // namespace

// Prints through the form, so that its page breaks, header and temporary file are tested along
// with the printer. At three lines a page, four lines of text fill one page and put line four
// alone on the second.
TEST_F(QtPrinterPdf, TheJobsPagesHoldTheirHeadersAndLinesInCourierWithABoldHeader)
{
    fakes::Desktop desktop;
    QtPrinter printer(file);
    Form1 form(desktop.runtimeWith(printer));
    desktop.writeNotes("notes\r\n");
    desktop.storeSetting(u"LinesPerPage", u"3");
    form.Form_Load();
    desktop.text1.text_ = u"line one\r\nline two\r\nline three\r\nline four";
    form.mnuPrint_Click();

    ASSERT_EQ(pageCount(pdf()), 2);
    // Everything up to the time is expected in lower case, path included; the page suffix is added
    // after the conversion and keeps its capital.
    const QString header = (platform::qt::toQString(desktop.notesPath().u16string()) + " on 21/12/1998 at 14:05:09").toLower();
    const QString first = pageText(pdf(), 1);
    const QString second = pageText(pdf(), 2);
    EXPECT_TRUE(first.contains(header + " - Page 1")) << first.toStdString();
    EXPECT_TRUE(second.contains(header + " - Page 2")) << second.toStdString();
    for (const char* line : {"line one", "line two", "line three"})
        EXPECT_TRUE(first.contains(line)) << line << " not in " << first.toStdString();
    EXPECT_FALSE(first.contains("line four"));
    EXPECT_TRUE(second.contains("line four")) << second.toStdString();
    EXPECT_LT(first.indexOf("Page 1"), first.indexOf("line one"));

    const QStringList fonts = fontNames(pdf());
    const auto hasFace = [&](bool bold) {
        return std::any_of(fonts.begin(), fonts.end(), [&](const QString& font) {
            return isCourierFace(font) && font.contains("Bold") == bold;
        });
    };
    EXPECT_TRUE(hasFace(true)) << fonts.join(", ").toStdString();
    EXPECT_TRUE(hasFace(false)) << fonts.join(", ").toStdString();
    EXPECT_FALSE(platform::fileEntryExists(form.TempFile()));
}

// The line is 5 spaces and 3 times 25 letters, 80 columns; at 6 points a column it takes 480 of
// A4's 595 points. Had it wrapped, the page's text would not hold the 75 letters unbroken.
TEST_F(QtPrinterPdf, SeventyFiveCharactersAndTheMarginFitOnOneLineOfA4AndLetter)
{
    const QString line = QString("abcdefghijklmnopqrstuvwxy").repeated(3);
    for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
        {
            file.paper.size = QPageSize(size);
            QtPrinter printer(file);
            printer.setFontName(u"Courier New");
            printer.setFontSize(10);
            printer.printLine(platform::qt::stdView("     " + line));
            printer.endDoc();
        }
        const QString text = pageText(pdf(), 1);
        EXPECT_TRUE(text.contains(line))
            << QPageSize(size).name().toStdString() << ": " << text.toStdString();
        const QStringList fonts = fontNames(pdf());
        ASSERT_EQ(fonts.size(), 1);
        EXPECT_TRUE(isCourierFace(fonts[0])) << fonts[0].toStdString();
    }
}

// Each document asks its destination for the paper, so one printer follows a change between
// documents.
TEST_F(QtPrinterPdf, EachDocumentFillsThePrintableAreaOfThePaperItsDestinationOffers)
{
    // An edge with less than 5 mm is expected at 5 mm, one with more at its own value: Legal's
    // margins of 0, 12, 0 and 0 become 5, 12, 5 and 5.
    const struct {
        const char* name;
        Paper paper;
        QMarginsF millimetres; // of the printable area's edges from the paper's
    } rows[] = {
        {"A4 with no margins reported", {QPageSize(QPageSize::A4), {}}, {5, 5, 5, 5}},
        {"Letter with margins of its own", {QPageSize(QPageSize::Letter), {20, 30, 10, 25}}, {20, 30, 10, 25}},
        {"Legal with the top margin alone", {QPageSize(QPageSize::Legal), {0, 12, 0, 0}}, {5, 12, 5, 5}},
    };
    QtPrinter printer(file);
    printer.setFontName(u"Courier New");
    printer.setFontSize(10);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        file.paper = row.paper;
        // 300 columns of 6 points are 1800 points, wider than the sheets here, so the row wraps
        // and fills the width. The 110 rows after it, more than 10 points apart, need over 1100
        // points, against Legal's height of 1008.
        printer.printLine(std::u16string(300, u'x'));
        for (int line = 1; line <= 110; ++line)
            printer.printLine(platform::qt::stdView(QStringLiteral("row %1").arg(line)));
        printer.endDoc();

        const QSizeF paper = row.paper.size.size(QPageSize::Point);
        const QString info = popplerTool("pdfinfo", {pdf()});
        const QString size = QStringLiteral("Page size:       %1 x %2 pts").arg(paper.width()).arg(paper.height());
        EXPECT_TRUE(info.contains(size)) << info.toStdString();
        // An inch is 72 points or 25.4 mm, so 5 mm are about 14.2 points and A4's area runs from
        // 14.2 to 580.8 across.
        const double points = 72 / 25.4;
        const QRectF area(QPointF(row.millimetres.left() * points, row.millimetres.top() * points),
                          QPointF(paper.width() - row.millimetres.right() * points,
                                  paper.height() - row.millimetres.bottom() * points));
        // The long row fills the width and the rows after it the height, which they overflow.
        ASSERT_GE(pageCount(pdf()), 2);
        // Starts as a null rectangle, which united ignores, and grows to enclose the words of the
        // first page.
        QRectF ink;
        for (const QRectF& box : wordBoxes(pdf(), 1))
            ink = ink.united(box);
        EXPECT_NEAR(ink.left(), area.left(), 0.5);
        EXPECT_NEAR(ink.top(), area.top(), 1.0);
        EXPECT_LE(ink.right(), area.right() + 0.5);
        EXPECT_GT(ink.right(), area.right() - 6.1); // within one column of the edge
        EXPECT_LE(ink.bottom(), area.bottom() + 0.5);
        EXPECT_GT(ink.bottom(), area.bottom() - 11.0); // within one row of the edge
    }
}

// Stops every eight columns from the end of the lines' own margin; a tab at a stop goes on to
// the next one.
TEST_F(QtPrinterPdf, TabsAdvanceToStopsOfEightColumnsFromTheMargin)
{
    // In the first row abc ends 3 columns after the margin and the tab goes on to 8, so the word
    // begins at 5 + 8 = 13. In the third, abcdefgh ends right on the stop at 8, so the tab moves
    // on to 16 and the word begins at 21.
    const struct {
        const char* line;
        const char* word;
        int column; // where the word begins, the margin's five columns included
    } rows[] = {
        {"     abc\tone", "one", 13},
        {"     \ttwo", "two", 13},
        {"     abcdefgh\tthree", "three", 21},
        {"     a\tb\tfour", "four", 21},
        {"     abcdefghijk\tfive", "five", 21},
    };
    {
        QtPrinter printer(file);
        printer.setFontName(u"Courier New");
        printer.setFontSize(10);
        // Without the margin the stops would count from the line's start: the first row's tab, at
        // column 8, would already be at a stop and go on to 16 instead of 13.
        printer.setMarginColumns(5);
        for (const auto& row : rows)
            printer.printLine(platform::qt::stdView(QString::fromLatin1(row.line)));
        printer.endDoc();
    }
    const QString boxes = wordBoxesText(pdf());
    const auto leftOf = [&](const char* word) { return wordEdge(boxes, word, "xMin"); };
    const double column = 6; // of 10-point Courier, in points
    // The left edge is worked out from abc, which follows five spaces, so the check does not
    // depend on the paper's own margin.
    const double margin = leftOf("abc") - 5 * column;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_NEAR((leftOf(row.word) - margin) / column, row.column, 0.05);
    }
}

TEST_F(QtPrinterPdf, NothingIsLostOffThePaper)
{
    const QString longLine = QString("0123456789").repeated(40);
    QtPrinter printer(file);
    printer.printLine(platform::qt::stdView(longLine));
    for (int row = 1; row <= 250; ++row)
        printer.printLine(platform::qt::stdView(QStringLiteral("row %1.").arg(row)));
    // The page's rows are set when it ends; the next page begins on a sheet of its own.
    printer.newPage();
    // Read before endDoc, after which the count is back at 1.
    const int pagesCounted = printer.page();
    printer.endDoc();

    const int pages = pageCount(pdf());
    EXPECT_GE(pages, 4); // 250 rows 10 points apart do not fit on two sheets, and a blank one ends
    EXPECT_EQ(pagesCounted, pages);
    QString all;
    for (int page = 1; page <= pages; ++page)
        all += pageText(pdf(), page);
    // The long line goes on over several lines, every character kept, in order.
    QString digits = all.section("row 1.", 0, 0);
    EXPECT_GT(digits.count('\n'), 1) << digits.toStdString();
    digits.remove(QRegularExpression("\\s"));
    EXPECT_EQ(digits, longLine);
    // Searching on from the end of the last match proves the order, and the count below proves
    // that no row is printed twice. The full stop keeps row 1. from matching inside row 10.
    qsizetype at = 0;
    for (int row = 1; row <= 250; ++row) {
        const QString wanted = QStringLiteral("row %1.").arg(row);
        const qsizetype found = all.indexOf(wanted, at);
        ASSERT_GE(found, 0) << "lost " << wanted.toStdString();
        EXPECT_EQ(all.count(wanted), 1) << wanted.toStdString();
        at = found + wanted.size();
    }
}

TEST_F(QtPrinterPdf, EachLineMovesDownByTheLineSpacingOfItsFont)
{
    QtPrinter printer(file);
    printer.setFontName(u"Courier New");
    printer.setFontSize(10);
    printer.printLine(u"ten1");
    printer.printLine(u"ten2");
    printer.setFontSize(20);
    printer.printLine(u"big1");
    printer.printLine(u"big2");
    printer.endDoc();

    const QString boxes = wordBoxesText(pdf());
    const auto topOf = [&](const char* word) { return wordEdge(boxes, word, "yMin"); };
    // Differences between the tops of two words cancel the page's margin and leave the line
    // spacing.
    const double ten = topOf("ten2") - topOf("ten1");
    const double big = topOf("big2") - topOf("big1");
    EXPECT_GT(ten, 10.0);
    EXPECT_LT(ten, 14.0);
    EXPECT_NEAR(big / ten, 2.0, 0.1);
    // The larger face's first line begins where the last small one ends, not inside it.
    EXPECT_NEAR(topOf("big1") - topOf("ten2"), ten, 0.1);
}

TEST_F(QtPrinterPdf, TheFontStaysBetweenDocumentsAndEachDocumentCountsFromPageOne)
{
    QtPrinter printer(file);
    printer.setFontName(u"Courier New");
    printer.setFontSize(12);
    printer.setFontBold(true);
    EXPECT_EQ(printer.page(), 1);
    printer.printLine(u"first document");
    printer.newPage();
    printer.printLine(u"its second page");
    EXPECT_EQ(printer.page(), 2);
    printer.endDoc();
    EXPECT_EQ(pageCount(pdf()), 2);

    EXPECT_EQ(printer.page(), 1);
    EXPECT_EQ(printer.fontName(), u"Courier New");
    EXPECT_EQ(printer.fontSize(), 12.0f);
    EXPECT_TRUE(printer.fontBold());
    // No font call comes before this line, so the bold face found below was kept from the first
    // document.
    printer.printLine(u"second document");
    printer.endDoc();
    EXPECT_EQ(pageCount(pdf()), 1);
    EXPECT_TRUE(pageText(pdf(), 1).contains("second document"));
    const QStringList fonts = fontNames(pdf());
    ASSERT_EQ(fonts.size(), 1);
    EXPECT_TRUE(isCourierFace(fonts[0]) && fonts[0].contains("Bold")) << fonts[0].toStdString();
}

TEST_F(QtPrinterPdf, ADocumentItsDestinationRefusesLeavesNothingForTheNextOne)
{
    const std::u16string refusal = u"Cannot print on Office: the printer is stopped.";
    const struct {
        const char* name;
        // Both points of refusal run through the same steps, chosen by a pointer to the member
        // that holds the refusal.
        std::optional<std::u16string> PdfFile::*when;
    } rows[] = {{"refused when it begins", &PdfFile::refusedAtBegin},
                {"refused when it is handed over", &PdfFile::refusedAtHandOver}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PdfFile destination(pdf());
        QtPrinter printer(destination);
        destination.*row.when = refusal;
        // The whole document stands in the try, since the exception may come out as soon as the
        // document begins or not until it is handed over.
        try {
            printer.printLine(u"refused first page");
            printer.newPage();
            printer.printLine(u"refused second page");
            printer.endDoc();
            ADD_FAILURE() << "the refused document ended";
        } catch (const platform::RuntimeError& error) {
            EXPECT_EQ(platform::qt::toQString(error.message()), platform::qt::toQString(refusal));
        }
        // newPage may have moved the count on; a refusal has to put it back.
        EXPECT_EQ(printer.page(), 1);

        destination.*row.when = std::nullopt;
        printer.printLine(u"next document");
        printer.endDoc();
        // The refused document and the next one both asked for the paper, while the file was
        // written just once, for the next one.
        EXPECT_EQ(destination.begun, 2);
        EXPECT_EQ(destination.taken, 1);
        ASSERT_EQ(pageCount(pdf()), 1);
        const QString text = pageText(pdf(), 1);
        EXPECT_TRUE(text.contains("next document")) << text.toStdString();
        EXPECT_FALSE(text.contains("refused")) << text.toStdString();
    }
}

// The outer rows are checked as text and the row between them by its ink, which shows that
// something was drawn there, whatever face served for it.
TEST_F(QtPrinterPdf, ARowTheFaceCannotPrintGoesInAFaceThatCan)
{
    {
        QtPrinter printer(file);
        printer.setFontName(u"Courier New");
        printer.setFontSize(10);
        printer.printLine(u"above");
        printer.printLine(u"     \u0645\u0631\u062d\u0628\u0627 \u2192 ok"); // Arabic needs shaping
        printer.printLine(u"below");
        printer.endDoc();
    }
    ASSERT_EQ(pageCount(pdf()), 1);
    const QString text = pageText(pdf(), 1);
    EXPECT_TRUE(text.contains("above") && text.contains("below")) << text.toStdString();
    // The middle row is ink between the two others.
    const QString picture = QDir(dir.path()).filePath("page");
    // At 72 dots an inch a pixel is a point, so the word boxes serve as pixel rows; -gray with
    // -singlefile writes page.pgm, without a page number in the name.
    popplerTool("pdftoppm", {"-gray", "-r", "72", "-singlefile", pdf(), picture});
    const QImage image(picture + ".pgm");
    ASSERT_FALSE(image.isNull());
    const QString boxes = wordBoxesText(pdf());
    int ink = 0;
    // Runs from just under the box of above to just over the box of below, so that neither word
    // adds to the count.
    for (int y = int(wordEdge(boxes, "above", "yMax")) + 1; y < int(wordEdge(boxes, "below", "yMin")); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(ink, 30);
}
