#pragma once
// Twips (1/1440 inch) to pixels and back, at the logical resolution of a widget's screen.

#include <QScreen>
#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <climits>

namespace platform::qt {

inline double twipsPerPixel(const QWidget& widget)
{
    const QScreen* screen = widget.screen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return 1440.0 / dpi;
}

// A stored value far beyond any screen is brought within the range of a pixel count.
inline int twipsToPixels(float twips, double perPixel)
{
    const double pixels = double(twips) / perPixel;
    return qRound(std::clamp(pixels, double(INT_MIN / 2), double(INT_MAX / 2)));
}

inline float pixelsToTwips(int pixels, double perPixel)
{
    return float(pixels * perPixel);
}

} // namespace platform::qt
