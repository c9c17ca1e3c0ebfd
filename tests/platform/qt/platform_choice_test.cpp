/*
 * Tests the choice of the Qt platform in two halves: the decision, as a function of four strings,
 * and the reading of those strings from the process environment. The table of decisions passes its
 * values in directly and sets no variables. An empty expected result means that no platform is
 * forced and Qt is left to pick.
 */
#include "platform/qt/platform_choice.h"
#include "support/scoped_variable.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <string>

using platform::qt::chosenQtPlatform;
using platform::qt::currentDisplayEnvironment;

TEST(PlatformChoice, AWaylandSessionRunsThroughXWaylandUnlessTheUserChose)
{
    // Either Wayland sign is enough: with WAYLAND_DISPLAY empty, a session type of wayland still
    // gives xcb, provided DISPLAY is set too.
    const struct {
        const char* qtQpaPlatform;
        const char* waylandDisplay;
        const char* sessionType;
        const char* display;
        const char* expected;
    } cases[] = {
        {"", "wayland-0", "wayland", ":0", "xcb"},
        {"", "wayland-0", "", ":1", "xcb"},
        {"", "", "wayland", ":0", "xcb"},
        // No XWayland: a native window is all there is.
        {"", "wayland-0", "wayland", "", ""},
        // The user's own choice stands, whatever it is.
        {"wayland", "wayland-0", "wayland", ":0", ""},
        {"xcb", "wayland-0", "wayland", ":0", ""},
        {"offscreen", "", "", "", ""},
        // Not a Wayland session: Qt's own choice is X11 already.
        {"", "", "x11", ":0", ""},
        {"", "", "", ":0", ""},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chosenQtPlatform({c.qtQpaPlatform, c.waylandDisplay, c.sessionType, c.display}), c.expected)
            << "QT_QPA_PLATFORM=" << c.qtQpaPlatform << " WAYLAND_DISPLAY=" << c.waylandDisplay
            << " XDG_SESSION_TYPE=" << c.sessionType << " DISPLAY=" << c.display;
    }
}

TEST(PlatformChoice, EachVariableIsReadIntoItsOwnField)
{
    // Four different values, so that two fields swapped in the reading would show.
    const ScopedVariable qtQpaPlatform("QT_QPA_PLATFORM", "minimal");
    const ScopedVariable waylandDisplay("WAYLAND_DISPLAY", "wayland-7");
    const ScopedVariable sessionType("XDG_SESSION_TYPE", "tty");
    const ScopedVariable display("DISPLAY", ":7");
    const platform::qt::DisplayEnvironment environment = currentDisplayEnvironment();
    EXPECT_EQ(environment.qtQpaPlatform, "minimal");
    EXPECT_EQ(environment.waylandDisplay, "wayland-7");
    EXPECT_EQ(environment.sessionType, "tty");
    EXPECT_EQ(environment.display, ":7");
}
