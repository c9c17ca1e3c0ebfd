#include "notes/notes_text.h"
#include "platform/event_delivery.h"
#include "platform/text_codec.h"
#include "platform/win32/win32_application.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_main_window.h"
#include "platform/win32/win32_message_box.h"

#include <vector>

using namespace platform::win32;

namespace {

std::vector<platform::MenuEntry> menuBar(Win32Application& app)
{
    return {
        {"mnuFile", "&File", "", 0, {}},
        {"mnuSave", "&Save text and options", "F2", 1, {}, "Ctrl+S"},
        {"mnuRevert", "&Revert to saved text", "F4", 1, {}},
        {"mnuQuit", "&Quit - don't save anything", "F9", 1, [&app] { app.endProgram(); }},
        {"fence1", "-", "", 1, {}},
        {"mnuPrint", "&Print", "F7", 1, {}},
        {"fence2", "-", "", 1, {}},
        {"mnuExitAndSave", "Save text and options then &Exit", "F8", 1, {}},
        {"mnuedit", "&Edit", "", 0, {}},
        {"mnucopy", "Copy", "Ctrl+C", 1, {}},
        {"mnucut", "Cut", "Ctrl+X", 1, {}},
        {"mnupaste", "Paste", "Ctrl+V", 1, {}},
        {"mnuDelete", "Delete", "Shift+Del", 1, {}},
        {"mnuoptions", "&Options", "", 0, {}},
        {"mnufont", "Screen Font", "", 1, {}},
        {"mnuSans", "MS Sans Serif", "", 2, {}},
        {"mnucourier", "Courier", "", 2, {}},
        {"mnufontsize", "Screen &Font size", "", 1, {}},
        {"font8", "8 pt", "", 2, {}},
        {"font10", "10 pt", "", 2, {}},
        {"font12", "12 pt", "", 2, {}},
        {"fence4", "-", "", 1, {}},
        {"mnulinesperpage", "Lines per printed page", "", 1, {}},
        {"mnu60lpp", "60", "", 2, {}},
        {"mnu65lpp", "65", "", 2, {}},
        {"mnu70lpp", "70", "", 2, {}},
        {"mnuwordwrappos", "Wordwrap printed pages at character", "", 1, {}},
        {"mnuwrap60", "60", "", 2, {}},
        {"mnuwrap65", "65", "", 2, {}},
        {"mnuwrap70", "70", "", 2, {}},
        {"mnuwrap75", "75", "", 2, {}},
        {"fence5", "-", "", 1, {}},
        {"mnuStayOnTop", "Stay on top", "", 1, {}},
        {"mnuHelp", "&Help", "", 0, {}},
        {"mnuHow2Use", "&How to use Quillet", "F1", 1, {}},
        {"fence3", "-", "", 1, {}},
        {"mnuAbout", "&About Quillet", "F11", 1, {}},
    };
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand)
{
    Win32Application app;
    Win32MessageBox messageBox;
    if (app.previousInstance()) {
        messageBox.show(u"Error:  Quillet is already running", u"Silly");
        return 0;
    }
    platform::EventDelivery delivery(app, messageBox);
    Win32MainWindow form1(delivery);
    messageBox.setOwner(form1.handle());
    form1.buildMenuBar(menuBar(app));
    form1.setResizeHandler([&form1] {
        if (form1.height() > 720)
            form1.text1().setHeight(form1.height() - 720);
        if (form1.width() > 150)
            form1.text1().setWidth(form1.width() - 150);
    });
    const std::u16string notes = pathInDirectory(app.programDirectory(), u"quillet.txt");
    delivery.deliver([&] {
        if (fileExists(notes))
            form1.text1().setText(notes::textFromFileText(platform::decodeText(readFileBytes(notes)).text, u"\r\n"));
    });
    form1.show(showCommand);
    return form1.run();
}
