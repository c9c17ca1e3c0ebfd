#pragma once
// Keeping a window within the user's reach, and the window manager's frame around a window,
// which is known only once the window has been framed.

#include <QList>
#include <QMargins>
#include <QRect>

class QWidget;

namespace platform::qt {

// The frame the window has, or, before the window manager has framed it, a guess as large as the
// usual frames (the guess the toolkit itself makes when it places a dialog).
QMargins frameMargins(const QWidget& window);

// Where a window's frame goes, given the available areas of the screens. A frame whose title bar
// the user can grasp on a screen, and whose window is no larger than that screen, stays as it
// is. Any other (a layout from a larger screen, or from a screen no longer there) is moved, and
// shrunk where it must be, to lie wholly on the nearest screen's area.
QRect reachableFrame(const QRect& frame, const QMargins& margins, const QList<QRect>& areas);

} // namespace platform::qt
