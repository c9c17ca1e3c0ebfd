#pragma once
// Twips and pixels at the logical resolution of a widget's screen.

#include "platform/twips.h"

#include <QScreen>
#include <QWidget>

namespace platform::qt {

inline double twipsPerPixel(const QWidget& widget)
{
    const QScreen* screen = widget.screen();
    return platform::twipsPerPixel(screen ? screen->logicalDotsPerInch() : 96.0);
}

} // namespace platform::qt
