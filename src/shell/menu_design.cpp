/*
 * Describes the menu bar as one flat list, where the number in each entry is its depth and nesting
 * follows from order alone. Each command is a callable bound to this Form1, so the form must
 * outlive the returned entries. Headings and the "-" entries carry an empty command.
 */
#include "platform/menus.h"
#include "shell/form1.h"

// The menu bar as designed, in display order, with the command of each item.
std::vector<platform::MenuEntry> Form1::menuDesign()
{
    // The returned callable holds copies of the form's pointer and the handler, so it stays valid
    // after this method returns, for as long as the form exists.
    const auto run = [this](void (Form1::*handler)()) {
        return [this, handler] { (this->*handler)(); };
    };
    // An entry belongs to the nearest one above it with a smaller depth: font8 at 2 falls under
    // mnufontsize at 1, which falls under mnuoptions at 0. Moving a heading without the entries
    // below it would therefore hand them to another menu. Only mnuSave fills the sixth field, with
    // a second key beside F2.
    return {
        {"mnuFile", "&File", "", 0, {}},
        {"mnuSave", "&Save text and options", "F2", 1, run(&Form1::mnuSave_Click), "Ctrl+S"},
        {"mnuRevert", "&Revert to saved text", "F4", 1, run(&Form1::mnuRevert_Click)},
        {"mnuQuit", "&Quit - don't save anything", "F9", 1, run(&Form1::mnuQuit_Click)},
        {"fence1", "-", "", 1, {}},
        {"mnuPrint", "&Print", "F7", 1, run(&Form1::mnuPrint_Click)},
        {"fence2", "-", "", 1, {}},
        {"mnuExitAndSave", "Save text and options then &Exit", "F8", 1,
         run(&Form1::mnuExitAndSave_Click)},
        {"mnuedit", "&Edit", "", 0, {}},
        {"mnucopy", "Copy", "Ctrl+C", 1, run(&Form1::mnucopy_Click)},
        {"mnucut", "Cut", "Ctrl+X", 1, run(&Form1::mnucut_Click)},
        {"mnupaste", "Paste", "Ctrl+V", 1, run(&Form1::mnupaste_Click)},
        {"mnuDelete", "Delete", "Shift+Del", 1, run(&Form1::mnuDelete_Click)},
        {"mnuoptions", "&Options", "", 0, {}},
        {"mnufont", "Screen Font", "", 1, {}},
        {"mnuSans", "MS Sans Serif", "", 2, run(&Form1::mnuSans_Click)},
        {"mnucourier", "Courier", "", 2, run(&Form1::mnucourier_Click)},
        {"mnufontsize", "Screen &Font size", "", 1, {}},
        {"font8", "8 pt", "", 2, run(&Form1::font8_Click)},
        {"font10", "10 pt", "", 2, run(&Form1::font10_Click)},
        {"font12", "12 pt", "", 2, run(&Form1::font12_Click)},
        {"fence4", "-", "", 1, {}},
        {"mnulinesperpage", "Lines per printed page", "", 1, {}},
        {"mnu60lpp", "60", "", 2, run(&Form1::mnu60lpp_Click)},
        {"mnu65lpp", "65", "", 2, run(&Form1::mnu65lpp_Click)},
        {"mnu70lpp", "70", "", 2, run(&Form1::mnu70lpp_Click)},
        {"mnuwordwrappos", "Wordwrap printed pages at character", "", 1, {}},
        {"mnuwrap60", "60", "", 2, run(&Form1::mnuwrap60_Click)},
        {"mnuwrap65", "65", "", 2, run(&Form1::mnuwrap65_Click)},
        {"mnuwrap70", "70", "", 2, run(&Form1::mnuwrap70_Click)},
        {"mnuwrap75", "75", "", 2, run(&Form1::mnuwrap75_Click)},
        {"fence5", "-", "", 1, {}},
        {"mnuStayOnTop", "Stay on top", "", 1, run(&Form1::mnuStayOnTop_Click)},
        {"mnuHelp", "&Help", "", 0, {}},
        {"mnuHow2Use", "&How to use Quillet", "F1", 1, run(&Form1::mnuHow2Use_Click)},
        {"fence3", "-", "", 1, {}},
        {"mnuAbout", "&About Quillet", "F11", 1, run(&Form1::mnuAbout_Click)},
    };
}
