// Prints a document on the default printer as the print job does: on each page a bold 9-point
// header, then lines of 10-point Courier New after a margin of five spaces; the last page ends
// with one line of 300 characters and no space, wider than the paper.
// Usage: print_probe LINES-PER-PAGE LINES
#include "platform/runtime_error.h"
#include "platform/win32/win32_printer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: print_probe LINES-PER-PAGE LINES\n");
        return 2;
    }
    const int perPage = std::atoi(argv[1]);
    const int lines = std::atoi(argv[2]);
    platform::win32::Win32Printer printer;
    const std::u16string margin = u"     ";
    printer.setMarginColumns(int(margin.size()));
    const auto header = [&] {
        printer.setFontSize(9);
        printer.setFontBold(true);
        printer.printLine(u"quillet.txt   page " + std::u16string(1, char16_t(u'0' + printer.page())));
        printer.setFontSize(10);
        printer.setFontBold(false);
    };
    try {
        header();
        for (int line = 1; line <= lines; ++line) {
            const std::string text = "line " + std::to_string(line) + "\tafter a tab";
            printer.printLine(margin + std::u16string(text.begin(), text.end()));
            if (line % perPage == 0 && line < lines) {
                printer.newPage();
                header();
            }
        }
        printer.printLine(margin + std::u16string(300, u'x'));
        printer.endDoc();
    } catch (const platform::RuntimeError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
