#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text_box.h"
#include "platform/text_file.h"
#include "platform/window.h"
#include "shell/form1.h"

Form1::Form1(const platform::Runtime& runtime) : rt_(runtime) {}

void Form1::Form_Load()
{
    TempFile_ = platform::pathInDirectory(rt_.app.programDirectory(), u"$quillet.tmp");
    CrLf_ = u"\r\n";
    if (rt_.app.previousInstance()) {
        rt_.messageBox.show(u"Error:  Quillet is already running", u"Silly");
        rt_.app.endProgram();
        return;
    }
    rt_.text1.setText({});
    if (!notesFileExists()) {
        applyOptionDefaults();
        return;
    }
    ReadNotesFile();
    LoadSettings();
}

// Without a notes file the settings are not loaded; the options then hold what an empty store
// would give, so that a first printout or Save is sound. Geometry and font stay as designed.
void Form1::applyOptionDefaults()
{
    StayOnTopState_ = u"No";
    LinesPerPage_ = 60;
    WordWrapPos_ = 60;
    CheckLinesMenu();
    CheckWrapMenu();
}

void Form1::Form_Resize()
{
    const float height = rt_.window.height();
    if (height > 720.0f)
        rt_.text1.setHeight(height - 720.0f);
    const float width = rt_.window.width();
    if (width > 150.0f)
        rt_.text1.setWidth(width - 150.0f);
}

void Form1::mnuQuit_Click()
{
    rt_.app.endProgram();
}

// As Save, then the end; a save that failed in any part leaves the program running.
void Form1::mnuExitAndSave_Click()
{
    platform::runEveryStep({[this] { SaveSettings(); }, [this] { WriteNotesFile(); }});
    rt_.app.endProgram();
}
