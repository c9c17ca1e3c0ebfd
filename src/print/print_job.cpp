// The print job: the text spooled to a file, read back line by line, word-wrapped and paginated
// on the default printer, each page under its header.

#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/runtime_error.h"
#include "platform/screen.h"
#include "platform/text_box.h"
#include "platform/text_case.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "print/page_layout.h"
#include "shell/form1.h"

#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr std::u16string_view margin = u"     ";

std::u16string withMargin(std::u16string_view text)
{
    std::u16string line;
    line.reserve(margin.size() + text.size());
    line.append(margin).append(text);
    return line;
}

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
    explicit SpoolFile(std::u16string path) : path_(std::move(path)) {}
    ~SpoolFile()
    {
        if (!path_.empty() && platform::fileEntryExists(path_)) {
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
    std::u16string path_;
};

} // namespace

void Form1::mnuPrint_Click()
{
    const BusyPointer busy(rt_.screen);
    platform::Printer& printer = rt_.printer;
    printer.setFontName(u"Courier New");
    printer.setFontSize(10);
    // Tab stops and the rows of a line too wide for the paper count from the text, not the paper.
    printer.setMarginColumns(int(margin.size()));

    // An entry left at the name, a link included, is removed, and the new file is created
    // exclusively, so that the text can never be written through a link into another file.
    if (platform::fileEntryExists(TempFile_))
        platform::deleteFile(TempFile_);
    SpoolFile spool(TempFile_);
    const platform::EncodedText encoded =
        platform::encodeText(rt_.text1.text() + CrLf_, notesEncoding_);
    platform::writeNewFile(TempFile_, encoded.bytes);
    const std::u16string spooled =
        platform::decodeText(platform::readFileBytes(TempFile_), encoded.encoding);

    struct Pages : print::PageSink {
        Form1& form;
        platform::Printer& printer;
        Pages(Form1& f, platform::Printer& p) : form(f), printer(p) {}
        void printLine(std::u16string_view text) override
        {
            printer.printLine(withMargin(text));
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
    std::u16string heading = notesFilePath();
    heading.append(u" on ").append(rt_.clock.shortDate()).append(u" at ").append(rt_.clock.longTime());
    std::u16string line = withMargin(rt_.textCase.toLower(heading));
    // Numbers past the 16-bit range are printed whole rather than wrapped or refused.
    line.append(u" - Page ");
    for (const char digit : std::to_string(printer.page()))
        line.push_back(char16_t(digit));
    printer.printLine(line);
    printer.setFontBold(false);
    printer.setFontSize(savedSize);
    printer.printLine({});
}
