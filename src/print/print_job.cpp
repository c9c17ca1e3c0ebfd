// The print job: the text spooled to a file, read back line by line, word-wrapped and paginated
// on the default printer, each page under its header.

#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/qt/std_text.h"
#include "platform/runtime_error.h"
#include "platform/screen.h"
#include "platform/text_box.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "print/page_layout.h"
#include "shell/form1.h"

#include <QStringBuilder>

namespace {

constexpr QStringView margin = u"     ";

class BusyPointer {
public:
    explicit BusyPointer(platform::Screen& screen) : screen_(screen) { screen_.setBusy(true); }
    ~BusyPointer() { screen_.setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    platform::Screen& screen_;
};

// The spool file exists only while a job runs: a job that fails part way removes it as well,
// without hiding the failure that ended the job.
class SpoolFile {
public:
    explicit SpoolFile(const QString& path) : path_(path) {}
    ~SpoolFile()
    {
        if (!path_.isEmpty() && platform::fileEntryExists(path_)) {
            try {
                platform::deleteFile(path_);
            } catch (const platform::RuntimeError&) {
                // The error that ended the job is the one to report.
            }
        }
    }
    SpoolFile(const SpoolFile&) = delete;
    SpoolFile& operator=(const SpoolFile&) = delete;

    void remove()
    {
        platform::deleteFile(path_);
        path_.clear();
    }

private:
    QString path_;
};

} // namespace

void Form1::mnuPrint_Click()
{
    const BusyPointer busy(rt_.screen);
    platform::Printer& printer = rt_.printer;
    printer.setFontName(QStringLiteral("Courier New"));
    printer.setFontSize(10);
    // Tab stops and the rows of a line too wide for the paper count from the text, not the paper.
    printer.setMarginColumns(int(margin.size()));

    // An entry left at the name, a link included, is removed, and the new file is created
    // exclusively, so that the text can never be written through a link into another file.
    if (platform::fileEntryExists(TempFile_))
        platform::deleteFile(TempFile_);
    SpoolFile spool(TempFile_);
    const platform::EncodedText encoded =
        platform::encodeText(rt_.text1.text() + platform::qt::toStdText(CrLf_), notesEncoding_);
    platform::writeNewFile(TempFile_, encoded.bytes);
    const std::u16string spooled =
        platform::decodeText(platform::qt::bytesView(platform::readFileBytes(TempFile_)), encoded.encoding);

    struct Pages : print::PageSink {
        Form1& form;
        platform::Printer& printer;
        Pages(Form1& f, platform::Printer& p) : form(f), printer(p) {}
        void printLine(std::u16string_view text) override
        {
            printer.printLine(margin % platform::qt::qtView(text));
        }
        void newPage() override
        {
            printer.newPage();
            form.PrintPageHeader();
        }
    } pages(*this, printer);

    PrintPageHeader();
    print::layOut(spooled, WordWrapPos_, LinesPerPage_, pages);
    printer.endDoc();
    spool.remove();
}

void Form1::PrintPageHeader()
{
    platform::Printer& printer = rt_.printer;
    printer.setFontBold(true);
    const float savedSize = printer.fontSize();
    printer.setFontSize(9);
    const QString heading = QString(notesFilePath() % QStringLiteral(" on ") % platform::qt::qtView(rt_.clock.shortDate())
                                    % QStringLiteral(" at ") % platform::qt::qtView(rt_.clock.longTime()))
                                .toLower();
    // Numbers past the 16-bit range are printed whole rather than wrapped or refused.
    const int page = printer.page();
    printer.printLine(margin % heading % QStringLiteral(" - Page ") % QString::number(page));
    printer.setFontBold(false);
    printer.setFontSize(savedSize);
    printer.printLine(QString());
}
