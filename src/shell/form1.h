#pragma once
// Form1, the program's one window, as its logic sees it: the form-level state and every event
// handler and procedure, grouped by the subsystem whose folder defines them. It reaches the
// desktop only through the runtime services it is given; the Qt backend draws it and delivers
// its events.

#include "platform/runtime.h"
#include "platform/text_codec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
struct MenuEntry;
}

class Form1 {
public:
    explicit Form1(const platform::Runtime& runtime);

    // shell/: start-up, the resize rule, the ways to end, the menu design.
    void Form_Load();
    void Form_Resize();
    void mnuQuit_Click();
    void mnuExitAndSave_Click();
    std::vector<platform::MenuEntry> menuDesign();

    // notes/: the notes file.
    void mnuSave_Click();
    void mnuRevert_Click();

    // options/: the Options menu.
    void mnuSans_Click();
    void mnucourier_Click();
    void font8_Click();
    void font10_Click();
    void font12_Click();
    void mnu60lpp_Click();
    void mnu65lpp_Click();
    void mnu70lpp_Click();
    void mnuwrap60_Click();
    void mnuwrap65_Click();
    void mnuwrap70_Click();
    void mnuwrap75_Click();
    void mnuStayOnTop_Click();

    // edit/: the clipboard commands.
    void mnucopy_Click();
    void mnucut_Click();
    void mnupaste_Click();
    void mnuDelete_Click();

    // print/: the print job.
    void mnuPrint_Click();

    // help/: the usage text and the About box.
    void mnuHow2Use_Click();
    void mnuAbout_Click();

    // Form-level state, read by tests and by the commands of other subsystems.
    const std::u16string& TempFile() const { return TempFile_; }
    const std::u16string& CrLf() const { return CrLf_; }
    const std::u16string& StayOnTopState() const { return StayOnTopState_; }
    std::int16_t LinesPerPage() const { return LinesPerPage_; }
    std::int16_t WordWrapPos() const { return WordWrapPos_; }

private:
    // shell/
    void applyOptionDefaults();

    // notes/
    std::u16string notesFilePath() const;
    bool notesFileExists() const;
    void ReadNotesFile();
    void WriteNotesFile();

    // options/: settings, option state and check marks.
    void LoadSettings();
    void SaveSettings();
    void StayOnTopOn();
    void StayOnTopOff();
    void CheckFontSizeMenu();
    void CheckFontNameMenu();
    void CheckLinesMenu();
    void CheckWrapMenu();

    // print/
    void PrintPageHeader();

    platform::Runtime rt_;

    std::u16string TempFile_;
    std::u16string CrLf_;
    std::u16string StayOnTopState_;
    std::int16_t LinesPerPage_ = 0;
    std::int16_t WordWrapPos_ = 0;
    // How the notes file was stored, so that a save writes it back the same way.
    platform::TextEncoding notesEncoding_ = platform::TextEncoding::Utf8;
};
