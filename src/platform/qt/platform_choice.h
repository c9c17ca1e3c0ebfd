#pragma once
// Which of Qt's platform plugins the program asks for. A native Wayland window can neither keep
// the place the program gives it nor stay on top, so in a Wayland session the program runs on
// X11 through XWayland when the session has it. A platform the user chose is always kept.

#include <string_view>

namespace platform::qt {

// The environment variables that decide; an unset variable is empty.
struct DisplayEnvironment {
    std::string_view qtQpaPlatform;  // QT_QPA_PLATFORM, the user's own choice
    std::string_view waylandDisplay; // WAYLAND_DISPLAY
    std::string_view sessionType;    // XDG_SESSION_TYPE
    std::string_view display;        // DISPLAY, which XWayland sets in a Wayland session
};

DisplayEnvironment currentDisplayEnvironment();

// The plugin to ask for, or an empty view to leave the choice to Qt.
std::string_view chosenQtPlatform(const DisplayEnvironment& environment);

} // namespace platform::qt
