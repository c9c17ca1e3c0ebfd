#pragma once
// Word wrap and pagination of a printout. A text is read line by line; a line longer than the
// wrap column is broken at spaces into printed lines, and after each line read a new page begins
// once the page holds the lines per page. The page header and the margin are the print job's;
// here a printed line is its text alone, a view into the text laid out.

#include <cstdint>
#include <string_view>
#include <vector>

namespace print {

// Receives a layout in print order.
class PageSink {
public:
    virtual void printLine(std::u16string_view text) = 0;
    // Ends the page; the next printed line, if any, is the first of a new page.
    virtual void newPage() = 0;

protected:
    ~PageSink() = default;
};

// Lays out the text as it is read back from the spool file: lines end at CR LF or LF. Runs in
// time linear in the text, whatever the lengths of its lines and words.
void layOut(std::u16string_view text, std::int16_t wordWrapPos, std::int16_t linesPerPage, PageSink& sink);

// The printed lines of one line read, in order.
std::vector<std::u16string_view> wrapLine(std::u16string_view line, std::int16_t wordWrapPos);

// The printed lines of each page, views into the text. A document can end with a page that has
// no lines (only its header).
using PageLines = std::vector<std::u16string_view>;
std::vector<PageLines> layOutPages(std::u16string_view text, std::int16_t wordWrapPos,
                                   std::int16_t linesPerPage);

} // namespace print
