/*
 * Checks where a window frame ends up for a given set of screen areas. Each row passes a frame,
 * the common margins and the areas to reachableFrame and compares the result as text. Frames whose
 * title bar is in reach stay put, even when partly off screen; others are moved, and shrunk if too
 * large.
 */
#include "platform/qt/window_placement.h"

#include <gtest/gtest.h>

namespace {

// Gives a failed check a readable form, such as "980,100 300x400".
std::string text(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

} // namespace

TEST(WindowPlacement, AFrameOutOfReachComesWhollyOntoTheNearestScreen)
{
    // The order is left, top, right, bottom: a 1280x1000 content area has a 1288x1028 frame, which
    // the table leaves alone.
    const QMargins margins(4, 24, 4, 4);
    const QRect left(0, 0, 1280, 1000), right(1280, 0, 800, 600);
    // A moved frame ends flush with the edge it passed: 1280 - 300 = 980 for "far right", 1000 -
    // 400 = 600 for "far below".
    const struct {
        const char* layout;
        QRect frame;
        QList<QRect> areas;
        QRect placed;
    } cases[] = {
        {"on screen", {200, 100, 300, 400}, {left}, {200, 100, 300, 400}},
        {"reaching past the right edge, title bar in reach", {1100, 100, 300, 400}, {left}, {1100, 100, 300, 400}},
        {"reaching below the bottom, title bar in reach", {200, 970, 300, 400}, {left}, {200, 970, 300, 400}},
        {"as large as the screen", {0, 0, 1288, 1028}, {left}, {0, 0, 1288, 1028}},
        {"far right", {9000, 100, 300, 400}, {left}, {980, 100, 300, 400}},
        {"far below", {200, 5000, 300, 400}, {left}, {200, 600, 300, 400}},
        {"negative", {-2000, -1500, 300, 400}, {left}, {0, 0, 300, 400}},
        {"title bar above the screen", {200, -20, 300, 400}, {left}, {200, 0, 300, 400}},
        {"only a sliver of the title bar on screen", {1250, 100, 300, 400}, {left}, {980, 100, 300, 400}},
        {"larger than the screen", {100, 50, 2000, 1500}, {left}, {0, 0, 1280, 1000}},
        {"wider than the screen", {100, 50, 1400, 400}, {left}, {0, 50, 1280, 400}},
        {"on the second screen", {1400, 100, 300, 400}, {left, right}, {1400, 100, 300, 400}},
        {"from a second screen no longer there", {1400, 100, 300, 400}, {left}, {980, 100, 300, 400}},
        {"beyond the smaller second screen", {1500, 800, 300, 400}, {left, right}, {980, 600, 300, 400}},
        {"larger than the second screen it is on", {1300, 50, 900, 700}, {left, right}, {1280, 0, 800, 600}},
        {"no screen known", {9000, 100, 300, 400}, {}, {9000, 100, 300, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        EXPECT_EQ(text(platform::qt::reachableFrame(c.frame, margins, c.areas)), text(c.placed));
    }
}
