#pragma once
// The main window's geometry, in twips (1/1440 inch), single precision. Top and Left are the
// outer (frame) edges; Height and Width the outer size, frame, title bar and menu bar included.

#include <cstdint>

namespace platform {

using WindowHandle = std::intptr_t;

// The window as designed, in twips: its client area, below the menu bar, at this place on the
// screen and of this size, and Text1 at the client area's top left, this much narrower and lower.
inline constexpr float designClientLeft = 7965;
inline constexpr float designClientTop = 1125;
inline constexpr float designClientWidth = 3165;
inline constexpr float designClientHeight = 4365;
inline constexpr float designText1Inset = 30;

class Window {
public:
    virtual ~Window() = default;

    virtual float top() const = 0;
    virtual float left() const = 0;
    virtual float height() const = 0;
    virtual float width() const = 0;
    virtual void setTop(float twips) = 0;
    virtual void setLeft(float twips) = 0;
    virtual void setHeight(float twips) = 0;
    virtual void setWidth(float twips) = 0;

    virtual WindowHandle hWnd() const = 0;
};

} // namespace platform
