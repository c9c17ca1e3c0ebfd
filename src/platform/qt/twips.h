#pragma once
// Twips (1/1440 inch) to pixels and back, at the logical resolution of a widget's screen.

#include <QScreen>
#include <QWidget>
#include <QtMath>

namespace platform::qt {

inline double twipsPerPixel(const QWidget& widget)
{
    const QScreen* screen = widget.screen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return 1440.0 / dpi;
}

inline int twipsToPixels(float twips, double perPixel)
{
    return qRound(double(twips) / perPixel);
}

inline float pixelsToTwips(int pixels, double perPixel)
{
    return float(pixels * perPixel);
}

} // namespace platform::qt
