#include "platform/qt/qt_printer.h"
#include "platform/qt/std_text.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "shell/form1.h"
#include "support/fakes.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The standard output of a poppler tool run on the file.
QString popplerTool(const QString& tool, QStringList arguments)
{
    QProcess process;
    process.start(tool, arguments);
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
    for (qsizetype i = 2; i < lines.size(); ++i)
        names.append(lines[i].section(' ', 0, 0, QString::SectionSkipEmpty).section('+', -1));
    return names;
}

bool isCourierFace(const QString& font)
{
    return font.startsWith("LiberationMono") || font.startsWith("CourierNew");
}

class QtPrinterPdf : public ::testing::Test {
protected:
    QString pdf() const { return QDir(dir.path()).filePath("out.pdf"); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(QtPrinterPdf, TheJobsPagesHoldTheirHeadersAndLinesInCourierWithABoldHeader)
{
    fakes::Desktop desktop;
    platform::qt::QtPrinter printer(platform::qt::QtPrinter::PdfFile{pdf()});
    Form1 form(desktop.runtimeWith(printer));
    desktop.writeNotes("notes\r\n");
    desktop.storeSetting(u"LinesPerPage", u"3");
    form.Form_Load();
    desktop.text1.text_ = u"line one\r\nline two\r\nline three\r\nline four";
    form.mnuPrint_Click();

    ASSERT_EQ(pageCount(pdf()), 2);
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

TEST_F(QtPrinterPdf, SeventyFiveCharactersAndTheMarginFitOnOneLineOfA4AndLetter)
{
    const QString line = QString("abcdefghijklmnopqrstuvwxy").repeated(3);
    for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
        {
            platform::qt::QtPrinter printer({pdf(), QPageSize(size)});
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

TEST_F(QtPrinterPdf, NothingIsLostOffThePaper)
{
    const QString longLine = QString("0123456789").repeated(40);
    platform::qt::QtPrinter printer{platform::qt::QtPrinter::PdfFile(pdf())};
    printer.printLine(platform::qt::stdView(longLine));
    for (int row = 1; row <= 250; ++row)
        printer.printLine(platform::qt::stdView(QStringLiteral("row %1.").arg(row)));
    // The page's rows are set when it ends; the next page begins on a sheet of its own.
    printer.newPage();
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
    platform::qt::QtPrinter printer{platform::qt::QtPrinter::PdfFile(pdf())};
    printer.setFontName(u"Courier New");
    printer.setFontSize(10);
    printer.printLine(u"ten1");
    printer.printLine(u"ten2");
    printer.setFontSize(20);
    printer.printLine(u"big1");
    printer.printLine(u"big2");
    printer.endDoc();

    // Word boxes in points from the top of the page.
    const QString boxes = popplerTool("pdftotext", {"-bbox", pdf(), "-"});
    const auto topOf = [&](const char* word) {
        const QRegularExpression box(QStringLiteral("yMin=\"([0-9.]+)\"[^>]*>%1<").arg(word));
        const QRegularExpressionMatch match = box.match(boxes);
        EXPECT_TRUE(match.hasMatch()) << word << " not in " << boxes.toStdString();
        return match.captured(1).toDouble();
    };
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
    platform::qt::QtPrinter printer{platform::qt::QtPrinter::PdfFile(pdf())};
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
    printer.printLine(u"second document");
    printer.endDoc();
    EXPECT_EQ(pageCount(pdf()), 1);
    EXPECT_TRUE(pageText(pdf(), 1).contains("second document"));
    const QStringList fonts = fontNames(pdf());
    ASSERT_EQ(fonts.size(), 1);
    EXPECT_TRUE(isCourierFace(fonts[0]) && fonts[0].contains("Bold")) << fonts[0].toStdString();
}

TEST_F(QtPrinterPdf, AFileThatCannotBeWrittenIsNamedInTheError)
{
    const QString path = QDir(dir.path()).filePath("missing/out.pdf");
    platform::qt::QtPrinter printer{platform::qt::QtPrinter::PdfFile(path)};
    try {
        printer.printLine(u"text");
        FAIL() << "printing into a missing folder succeeded";
    } catch (const platform::RuntimeError& error) {
        EXPECT_TRUE(platform::qt::toQString(error.message()).contains(path)) << error.what();
        EXPECT_TRUE(platform::qt::toQString(error.message()).contains("No such file")) << error.what();
    }
    EXPECT_EQ(printer.page(), 1);
}

TEST_F(QtPrinterPdf, ARowTheFaceCannotPrintGoesInAFaceThatCan)
{
    {
        platform::qt::QtPrinter printer{platform::qt::QtPrinter::PdfFile(pdf())};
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
    popplerTool("pdftoppm", {"-gray", "-r", "72", "-singlefile", pdf(), picture});
    const QImage image(picture + ".pgm");
    ASSERT_FALSE(image.isNull());
    const QString boxes = popplerTool("pdftotext", {"-bbox", pdf(), "-"});
    const auto edge = [&](const char* word, const char* which) {
        const QRegularExpression box(QStringLiteral("%1=\"([0-9.]+)\"[^>]*>%2<").arg(which, word));
        return box.match(boxes).captured(1).toDouble();
    };
    int ink = 0;
    for (int y = int(edge("above", "yMax")) + 1; y < int(edge("below", "yMin")); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(ink, 30);
}
