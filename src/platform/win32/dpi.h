#pragma once
// The resolution of the monitor a window is on, for its pixels and twips (platform/twips.h). The
// per-monitor functions came with Windows 10; they are looked up at run time, so that Windows 7
// falls back on the system resolution.

#include "platform/twips.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// The resolution of the screen as a whole, which the system's metrics are in.
unsigned systemDpi();
unsigned windowDpi(HWND window);
// The resolution of the monitor that holds the point, for a window not made yet.
unsigned dpiAt(POINT point);

// The outer rectangle of a window whose client area is the given one.
RECT frameAround(RECT client, DWORD style, DWORD exStyle, bool menu, unsigned dpi);

} // namespace platform::win32
