// Wires the Win32 backend to Form1 and runs the message loop.

#include "platform/event_delivery.h"
#include "shell/form1.h"
#include "platform/win32/registry_settings_store.h"
#include "platform/win32/win32_application.h"
#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_main_window.h"
#include "platform/win32/win32_message_box.h"
#include "platform/win32/win32_printer.h"
#include "platform/win32/win32_screen.h"
#include "platform/win32/win32_text_case.h"
#include "platform/win32/win32_user32.h"

using namespace platform::win32;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand)
{
    Win32Application app;
    Win32MessageBox messageBox;
    platform::EventDelivery delivery(app, messageBox);
    Win32MainWindow window(delivery);
    RegistrySettingsStore settings;
    Win32User32 user32;
    Win32Printer printer;
    Win32Clock clock;
    Win32Clipboard clipboard;
    Win32Screen screen(window.text1());
    Win32TextCase textCase;

    Form1 form({app, window, window.text1(), window, messageBox, settings, user32, printer, clock,
                clipboard, screen, textCase});
    window.buildMenuBar(form.menuDesign());
    window.setResizeHandler([&form] { form.Form_Resize(); });

    // The second copy's box and a start-up failure's have no window of the program under them,
    // so they open on top by themselves; a notes file that cannot be read ends the program after
    // its message, so that nothing can later be saved over it.
    if (!delivery.deliver([&form] { form.Form_Load(); }) || app.ended())
        return app.ended() ? 0 : 1;
    messageBox.setOwner(window.handle());
    window.show(showCommand);
    return window.run();
}
