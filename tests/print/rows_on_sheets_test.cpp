/*
 * Checks how rows of print are spread down sheets of a given height. Each row has a spacing it
 * would like and a least spacing it accepts, and gets back a position and a flag for starting a
 * further sheet. The tests follow the three outcomes in turn: full spacing, narrowed spacing, and
 * more sheets.
 */
#include "print/rows_on_sheets.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<print::RowHeight> rows(int count, double spacing, double least)
{
    return std::vector<print::RowHeight>(std::size_t(count), {spacing, least});
}

// The flag marks a row that opens a further sheet. The very first row does not carry it, so the
// count starts at 1, or at 0 without rows.
int sheetsOf(const std::vector<print::RowPlace>& places)
{
    int sheets = places.empty() ? 0 : 1;
    for (const print::RowPlace& place : places)
        sheets += place.onNextSheet ? 1 : 0;
    return sheets;
}

TEST(RowsOnSheets, RowsThatFitKeepTheirOwnSpacing)
{
    const auto places = print::placeRowsOnSheets(rows(60, 11.3, 10), 780);
    ASSERT_EQ(places.size(), 60u);
    EXPECT_EQ(sheetsOf(places), 1);
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_NEAR(places[i].y, 11.3 * double(i), 1e-9) << "row " << i;
}

// 70 rows of a 10-point face at 11.3 points need 791 points; a page of 780 narrows them so that
// the last row still ends at the bottom.
TEST(RowsOnSheets, RowsThatDoNotFitNarrowSoThatTheLastEndsAtTheBottom)
{
    const auto places = print::placeRowsOnSheets(rows(70, 11.3, 10), 780);
    EXPECT_EQ(sheetsOf(places), 1);
    // The last row keeps its full 11.3, so the 69 steps above it share 768.7 points, about 11.14
    // each.
    EXPECT_NEAR(places.back().y + 11.3, 780, 1e-9);
    EXPECT_LT(places[1].y, 11.3);
    EXPECT_GE(places[1].y, 10);
}

TEST(RowsOnSheets, RowsBeyondTheLeastSpacingGoOnAtTheTopOfAFurtherSheet)
{
    // At the least spacing a sheet takes 77 rows, as 76 steps of 10 plus a last row of 11.3 make
    // 771.3 and one more step would pass 780. So 78 rows need two sheets and 156 need three.
    const struct {
        const char* what;
        int rows;
        double height;
        int sheets;
    } cases[] = {
        {"twice as many rows as fit at the least spacing", 156, 780, 3},
        {"one row more than fits", 78, 780, 2},
        {"a page lower than one row", 3, 5, 3},
        {"no rows", 0, 780, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto places = print::placeRowsOnSheets(rows(c.rows, 11.3, 10), c.height);
        EXPECT_EQ(sheetsOf(places), c.sheets);
        for (const print::RowPlace& place : places) {
            if (place.onNextSheet) {
                EXPECT_EQ(place.y, 0);
            }
            // A row at the top is excused because it may be taller than the sheet, as with a
            // height of 5. The tiny factor allows for rounding.
            EXPECT_TRUE(place.y == 0 || place.y + 11.3 <= c.height * (1 + 1e-9)) << "a row ends below the page at " << place.y;
        }
    }
}

// A row of a taller face (a fallback for a script the print face lacks) keeps its own spacing.
TEST(RowsOnSheets, EachRowKeepsItsOwnLeastSpacing)
{
    const std::vector<print::RowHeight> mixed = {{11.3, 10}, {16, 16}, {11.3, 10}};
    const auto places = print::placeRowsOnSheets(mixed, 780);
    EXPECT_DOUBLE_EQ(places[1].y, 11.3);
    // 11.3 plus the taller row's full 16.
    EXPECT_DOUBLE_EQ(places[2].y, 27.3);
}

} // namespace
