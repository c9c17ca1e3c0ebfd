#pragma once
// Where the rows of one printed page go on paper. A page's rows are set at their faces' own line
// spacing where they fit the printable height; where they do not, the space between them narrows
// just enough, though never below the least a row needs, and the last row keeps its full height.
// Rows that do not fit even so go on at the top of a further sheet.

#include <vector>

namespace print {

struct RowHeight {
    double spacing; // the face's own line spacing
    double least;   // the least spacing the row may be given
};

struct RowPlace {
    bool onNextSheet; // the row begins a further sheet
    double y;         // from the top of the printable area of its sheet
};

// The place of each row, in order, on sheets of the printable height, in the rows' own units.
std::vector<RowPlace> placeRowsOnSheets(const std::vector<RowHeight>& rows, double height);

} // namespace print
