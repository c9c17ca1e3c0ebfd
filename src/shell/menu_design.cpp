#include "platform/menus.h"
#include "shell/form1.h"

// The menu bar as designed, in display order. Items whose commands the program does not carry
// yet have no click handler.
std::vector<platform::MenuEntry> Form1::menuDesign()
{
    const auto run = [this](void (Form1::*handler)()) {
        return [this, handler] { (this->*handler)(); };
    };
    return {
        {"mnuFile", "&File", "", 0, {}},
        {"mnuSave", "&Save text and options", "F2", 1, run(&Form1::mnuSave_Click)},
        {"mnuRevert", "&Revert to saved text", "F4", 1, run(&Form1::mnuRevert_Click)},
        {"mnuQuit", "&Quit - don't save anything", "F9", 1, run(&Form1::mnuQuit_Click)},
        {"fence1", "-", "", 1, {}},
        {"mnuPrint", "&Print", "F7", 1, run(&Form1::mnuPrint_Click)},
        {"fence2", "-", "", 1, {}},
        {"mnuExitAndSave", "Save text and options then &Exit", "F8", 1,
         run(&Form1::mnuExitAndSave_Click)},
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
