/*
 * Finds the resolution for a window or a point and works out a window's outer size for a
 * resolution. The newer system functions are looked up by name and kept in function-local statics,
 * so each lookup runs once. Where a function is missing or its call fails, the code falls back on
 * systemDpi or on AdjustWindowRectEx.
 */
#include "platform/win32/dpi.h"

namespace platform::win32 {
namespace {

template <typename Function>
Function* user32Function(const char* name)
{
    return reinterpret_cast<Function*>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

template <typename Function>
Function* shcoreFunction(const char* name)
{
    // The library stays loaded, because dpiAt keeps the pointer found in it for the rest of the
    // run.
    HMODULE shcore = LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return shcore ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(shcore, name)))
                  : nullptr;
}

} // namespace

unsigned systemDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // 96 is the resolution of Windows at 100 % scaling.
    return dpi > 0 ? unsigned(dpi) : 96;
}

unsigned windowDpi(HWND window)
{
    using GetDpiForWindowFunction = UINT WINAPI(HWND);
    static auto* const getDpiForWindow = user32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    // Zero stands for a missing function, a null window or a failed call, and leads to the system
    // resolution.
    const unsigned dpi = getDpiForWindow && window ? getDpiForWindow(window) : 0;
    return dpi > 0 ? dpi : systemDpi();
}

unsigned dpiAt(POINT point)
{
    using GetDpiForMonitorFunction = HRESULT WINAPI(HMONITOR, int, UINT*, UINT*);
    static auto* const getDpiForMonitor = shcoreFunction<GetDpiForMonitorFunction>("GetDpiForMonitor");
    UINT x = 0;
    UINT y = 0;
    if (getDpiForMonitor &&
        SUCCEEDED(getDpiForMonitor(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), 0, &x, &y)) && y > 0)
        return y;
    return systemDpi();
}

RECT frameAround(RECT client, DWORD style, DWORD exStyle, bool menu, unsigned dpi)
{
    using AdjustForDpiFunction = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);
    static auto* const adjustForDpi = user32Function<AdjustForDpiFunction>("AdjustWindowRectExForDpi");
    // The fallback takes no resolution, so dpi has no effect on its result.
    if (!adjustForDpi || !adjustForDpi(&client, style, menu, exStyle, dpi))
        AdjustWindowRectEx(&client, style, menu, exStyle);
    return client;
}

} // namespace platform::win32
