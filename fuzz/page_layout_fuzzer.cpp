// Word wrap and pagination of any text with any wrap column and lines per page (the input's first
// four bytes). Every character of the text but its spaces and line ends is printed, once and in
// order; every line read gives at least one printed line; every page but the last holds at least
// the lines per page (at least one); and the sink receives the same layout as the page lists.

#include "platform/qt/std_text.h"
#include "print/page_layout.h"

#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

// The characters of a line that printing must keep: all but spaces.
void appendKept(QString& kept, QStringView text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char(' '))
            kept += c;
    }
}

struct Recorder : print::PageSink {
    std::vector<print::PageLines> pages{1};
    void printLine(std::u16string_view line) override { pages.back().push_back(line); }
    void newPage() override { pages.emplace_back(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    std::int16_t wordWrapPos;
    std::int16_t linesPerPage;
    std::memcpy(&wordWrapPos, data, 2);
    std::memcpy(&linesPerPage, data + 2, 2);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data) + 4, qsizetype(size - 4));

    const std::vector<print::PageLines> pages = print::layOutPages(platform::qt::stdView(text), wordWrapPos, linesPerPage);

    QString expected;
    qsizetype linesRead = 0;
    for (qsizetype from = 0; from < text.size();) {
        const qsizetype lf = text.indexOf(QLatin1Char('\n'), from);
        const qsizetype end = lf < 0 ? text.size() : lf;
        const qsizetype length = end - from - (lf > from && text[lf - 1] == QLatin1Char('\r') ? 1 : 0);
        appendKept(expected, QStringView(text).sliced(from, length));
        ++linesRead;
        from = end + 1;
    }
    QString printed;
    qsizetype printedLines = 0;
    for (const print::PageLines& page : pages) {
        for (const std::u16string_view line : page)
            appendKept(printed, platform::qt::qtView(line));
        printedLines += qsizetype(page.size());
    }
    check(printed == expected, "the printed lines lose, add or reorder characters");
    check(printedLines >= linesRead, "a line read gave no printed line");
    for (std::size_t i = 0; i + 1 < pages.size(); ++i)
        check(qsizetype(pages[i].size()) >= std::max<qsizetype>(linesPerPage, 1), "a page ended too early");

    Recorder recorder;
    print::layOut(platform::qt::stdView(text), wordWrapPos, linesPerPage, recorder);
    check(recorder.pages == pages, "the sink and the page lists differ");
    return 0;
}
