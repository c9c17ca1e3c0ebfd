/*
 * Stacks rows down a sheet, closing them up when they overflow and starting another sheet when
 * that is not enough.
 */
#include "print/rows_on_sheets.h"

#include <algorithm>

namespace print {

std::vector<RowPlace> placeRowsOnSheets(const std::vector<RowHeight>& rows, double height)
{
    double natural = 0;
    for (const RowHeight& row : rows)
        natural += row.spacing;
    const double last = rows.empty() ? 0 : rows.back().spacing;
    // Three rows of 10 on a height of 26 give 16 / 20 = 0.8: tops at 0, 8 and 16, ending at 26.
    const double narrowing = natural > height && natural > last ? (height - last) / (natural - last) : 1;
    std::vector<RowPlace> places;
    places.reserve(rows.size());
    double y = 0;
    for (const RowHeight& row : rows) {
        // A row that ends within rounding of the bottom still fits.
        const bool onNextSheet = y > 0 && y + row.spacing > height * (1 + 1e-9);
        if (onNextSheet)
            y = 0;
        places.push_back({onNextSheet, y});
        y += std::max(row.least, row.spacing * narrowing);
    }
    return places;
}

} // namespace print
