/*
 * Works out a frame that leaves a window within reach on the given screen areas. reachableFrame
 * picks the area that suits the frame best and returns the frame unchanged if its title bar can be
 * grasped on some area and the window inside the margins fits the picked one. Otherwise it shrinks
 * and shifts the frame into that area. The caller passes the margins, which frameMargins can take
 * from a window.
 */
#include "platform/qt/window_placement.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace platform::qt {
namespace {

// A title bar can be grasped where a piece of it twice as wide as the title bar is high, and half
// as high, lies on one screen.
constexpr int gripWidthInTitleBars = 2;

bool titleBarOn(const QRect& titleBar, const QRect& area)
{
    const QRect shown = titleBar.intersected(area);
    // An 800 by 40 title bar needs a piece 80 wide and 20 high; one narrower than 80 must show its
    // whole width.
    const int grip = std::min(titleBar.width(), gripWidthInTitleBars * titleBar.height());
    return !shown.isEmpty() && shown.width() >= grip && 2 * shown.height() >= titleBar.height();
}

double distance(const QPoint& point, const QRect& area)
{
    // Zero when the point lies between the edges, so a point inside the area is at distance 0.
    const int dx = std::max({area.left() - point.x(), 0, point.x() - area.right()});
    const int dy = std::max({area.top() - point.y(), 0, point.y() - area.bottom()});
    return std::hypot(dx, dy);
}

// The area that holds most of the frame, or else the one closest to its centre.
QRect nearestArea(const QRect& frame, const QList<QRect>& areas)
{
    const auto overlap = [&frame](const QRect& area) {
        const QRect shared = frame.intersected(area);
        return qint64(shared.width()) * shared.height();
    };
    const auto closer = [&](const QRect& a, const QRect& b) {
        const qint64 overlapA = overlap(a), overlapB = overlap(b);
        if (overlapA != overlapB)
            return overlapA > overlapB;
        return distance(frame.center(), a) < distance(frame.center(), b);
    };
    // The larger overlap sorts first, so the minimum is the best area; the list must not be empty,
    // which reachableFrame checks.
    return *std::min_element(areas.begin(), areas.end(), closer);
}

} // namespace

QMargins frameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry(), inner = window.geometry();
    const QMargins known(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                         frame.bottom() - inner.bottom());
    // A top margin of zero means no title bar is known yet, so estimated margins stand in.
    return known.top() > 0 ? known : QMargins(10, 40, 10, 10);
}

QRect reachableFrame(const QRect& frame, const QMargins& margins, const QList<QRect>& areas)
{
    if (areas.isEmpty())
        return frame;
    const QRect area = nearestArea(frame, areas);
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), margins.top()));
    const QSize window = frame.marginsRemoved(margins).size();
    const bool reachable = std::any_of(areas.begin(), areas.end(),
                                       [&titleBar](const QRect& a) { return titleBarOn(titleBar, a); });
    if (reachable && window.width() <= area.width() && window.height() <= area.height())
        return frame;
    // Bounding the size first keeps each clamp's upper limit from falling below its lower one. In
    // an area 1920 wide from 0, a frame 800 wide at x 1900 moves to 1120.
    const QSize size = frame.size().boundedTo(area.size());
    return {QPoint(std::clamp(frame.x(), area.x(), area.x() + area.width() - size.width()),
                   std::clamp(frame.y(), area.y(), area.y() + area.height() - size.height())),
            size};
}

} // namespace platform::qt
