#pragma once
// The Win32 API as the backend includes it. MessageBox is a macro of the API's headers; it is
// taken away so that it cannot rename the program's own MessageBox class in one file and not in
// another. The backend calls MessageBoxW by its name.

// The API's headers make HWND_TOPMOST and its kin macros; the core declares constants of those
// names, so its header comes first, whichever file includes what.
#include "platform/user32.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#undef MessageBox
