#pragma once
// Twips (1/1440 inch) to pixels and back, at a screen's logical resolution in dots an inch, which
// each backend asks its own system for.

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {

inline double twipsPerPixel(double dotsPerInch)
{
    return 1440.0 / dotsPerInch;
}

// A stored value far beyond any screen is brought within the range of a pixel count.
inline int twipsToPixels(float twips, double perPixel)
{
    const double pixels = double(twips) / perPixel;
    return int(std::lround(std::clamp(pixels, double(INT_MIN / 2), double(INT_MAX / 2))));
}

inline float pixelsToTwips(int pixels, double perPixel)
{
    return float(pixels * perPixel);
}

} // namespace platform
