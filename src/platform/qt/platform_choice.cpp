#include "platform/qt/platform_choice.h"

#include <cstdlib>

namespace platform::qt {
namespace {

std::string_view variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

} // namespace

DisplayEnvironment currentDisplayEnvironment()
{
    return {variable("QT_QPA_PLATFORM"), variable("WAYLAND_DISPLAY"), variable("XDG_SESSION_TYPE"),
            variable("DISPLAY")};
}

// Qt itself prefers Wayland when either WAYLAND_DISPLAY or XDG_SESSION_TYPE says the session is
// one, so either of them makes the choice here too.
std::string_view chosenQtPlatform(const DisplayEnvironment& environment)
{
    const bool waylandSession = !environment.waylandDisplay.empty() || environment.sessionType == "wayland";
    if (environment.qtQpaPlatform.empty() && waylandSession && !environment.display.empty())
        return "xcb";
    return {};
}

} // namespace platform::qt
