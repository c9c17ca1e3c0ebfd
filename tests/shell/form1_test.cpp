/*
 * Drives the form through start-up, resizing, saving and quitting on a fake desktop, and checks
 * what it left in the fakes and in the notes file. Tests of start-up build the form themselves,
 * because notes, settings and the already-running flag must be set before Form_Load reads them.
 * The others take a form that has already started. The last two tests cover the menu table and the
 * link from an entry to its handler.
 */
#include "platform/menus.h"
#include "shell/form1.h"
#include "support/fakes.h"
#include "support/started_form.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// The order counts: it is compared with the sequence of keys that a save writes.
const std::vector<std::u16string> allSettings = {u"WindowLeft", u"WindowTop", u"WindowHeight", u"WindowWidth",
                                                 u"FontSize", u"Font", u"StayOnTop", u"LinesPerPage",
                                                 u"WordWrapPos"};

} // namespace

TEST(Form1Test, StartUpSetsTheSpoolPathAndLineBreakAndLoadsNotesThenSettings)
{
    fakes::Desktop desktop;
    Form1 form(desktop.runtime());
    desktop.writeNotes("first\r\nsecond\r\n");
    // Differs from the designed 1125, so the check of the window's top shows that the stored value
    // was applied.
    desktop.storeSetting(u"WindowTop", u"1500");
    form.Form_Load();
    EXPECT_EQ(form.TempFile(), (desktop.directory.path() / "$quillet.tmp").make_preferred().u16string());
    EXPECT_EQ(form.CrLf(), u"\r\n");
    // The final line break of the file does not reach the text box.
    EXPECT_EQ(desktop.text1.text_, u"first\r\nsecond");
    EXPECT_EQ(desktop.window.top(), 1500.0f);
    EXPECT_FALSE(desktop.app.ended());
}

TEST(Form1Test, ASecondCopyShowsItsMessageAndEndsWithoutTouchingNotesOrSettings)
{
    fakes::Desktop desktop;
    Form1 form(desktop.runtime());
    desktop.writeNotes("mine\r\n");
    desktop.app.anotherRunning = true;
    form.Form_Load();
    ASSERT_EQ(desktop.messageBox.shown.size(), 1u);
    EXPECT_EQ(desktop.messageBox.shown[0].text, u"Error:  Quillet is already running");
    EXPECT_EQ(desktop.messageBox.shown[0].title, u"Silly");
    EXPECT_TRUE(desktop.app.ended());
    // Counts calls of setText, so even assigning an empty text would be noticed.
    EXPECT_EQ(desktop.text1.assignments, 0);
    EXPECT_TRUE(desktop.settings.reads.empty());
    EXPECT_TRUE(desktop.menus.writes.empty());
    EXPECT_EQ(desktop.notes(), "mine\r\n");
}

TEST(Form1Test, WithoutANotesFileTheWindowKeepsItsDesignAndTheOptionDefaults)
{
    fakes::Desktop desktop;
    Form1 form(desktop.runtime());
    // Stored on purpose and expected to be ignored: without a notes file the settings are not
    // read, and the top stays at 1125.
    desktop.storeSetting(u"WindowTop", u"1500");
    form.Form_Load();
    EXPECT_TRUE(desktop.text1.text_.empty());
    EXPECT_TRUE(desktop.settings.reads.empty());
    EXPECT_EQ(desktop.window.top(), 1125.0f);
    EXPECT_EQ(desktop.text1.fontName_, u"Design Sans");
    EXPECT_EQ(form.LinesPerPage(), 60);
    EXPECT_EQ(form.WordWrapPos(), 60);
    EXPECT_EQ(form.StayOnTopState(), u"No");
    // The default marks are set although nothing was read, so the menus agree with the two values
    // of 60.
    EXPECT_EQ(desktop.menus.checked, (std::set<std::u16string>{u"mnu60lpp", u"mnuwrap60"}));
    EXPECT_TRUE(desktop.user32.calls.empty());
}

TEST(Form1Test, AnEmptyNotesFileStillLoadsTheSettings)
{
    fakes::Desktop desktop;
    Form1 form(desktop.runtime());
    // The file exists but has no bytes. Its presence, not its content, decides whether settings
    // are read.
    desktop.writeNotes("");
    form.Form_Load();
    EXPECT_TRUE(desktop.text1.text_.empty());
    // One read for each of the nine names in allSettings.
    EXPECT_EQ(desktop.settings.reads.size(), 9);
}

TEST(Form1Test, ResizeKeepsTheTextBoxInsideByStrictComparisons)
{
    fakes::StartedForm started({});
    fakes::Desktop& desktop = started.desktop;
    // The text box gets the window's height less 720 and its width less 150, but only where the
    // window is strictly larger: 721 gives 1, while 720 leaves the height alone. Each side is
    // judged by itself, so a window 100 high and 3000 wide changes just the width, to 2850.
    const struct {
        float windowHeight, windowWidth, textHeight, textWidth;
    } cases[] = {
        {5055, 3285, 4335, 3135}, {721, 151, 1, 1}, {720, 150, 999, 888}, {100, 3000, 999, 2850},
        {4000.5f, 150.25f, 3280.5f, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "window " << c.windowWidth << " x " << c.windowHeight);
        // Values that no calculated result here equals, set again for each case, so a side left
        // alone can be told from one that was resized.
        desktop.text1.height_ = 999;
        desktop.text1.width_ = 888;
        desktop.window.height_ = c.windowHeight;
        desktop.window.width_ = c.windowWidth;
        started.form.Form_Resize();
        EXPECT_EQ(desktop.text1.height(), c.textHeight);
        EXPECT_EQ(desktop.text1.width(), c.textWidth);
    }
}

TEST(Form1Test, QuitEndsAndWritesNothing)
{
    fakes::StartedForm started({}, "saved\r\n");
    fakes::Desktop& desktop = started.desktop;
    // An unsaved edit, which must not appear in the file after quitting.
    desktop.text1.setText(u"edited");
    started.form.mnuQuit_Click();
    EXPECT_TRUE(desktop.app.ended());
    EXPECT_TRUE(desktop.settings.writes.empty());
    EXPECT_EQ(desktop.notes(), "saved\r\n");
}

TEST(Form1Test, SaveAndExitWritesSettingsThenNotesThenEnds)
{
    fakes::StartedForm started({}, "saved\r\n");
    fakes::Desktop& desktop = started.desktop;
    desktop.text1.setText(u"edited");
    started.form.mnuExitAndSave_Click();
    EXPECT_EQ(desktop.settings.writes, allSettings);
    // Saving puts back the closing line break that loading takes away.
    EXPECT_EQ(desktop.notes(), "edited\r\n");
    EXPECT_TRUE(desktop.app.ended());
}

TEST(Form1Test, SaveAndExitThatFailsDoesNotEnd)
{
    fakes::StartedForm started({});
    fakes::Desktop& desktop = started.desktop;
    Form1& form = started.form;
    std::filesystem::remove(desktop.notesPath());
    // A folder in the file's place makes writing the notes fail.
    std::filesystem::create_directory(desktop.notesPath());
    EXPECT_ANY_THROW(form.mnuExitAndSave_Click());
    EXPECT_FALSE(desktop.app.ended());
    // The folder is still there; now the settings store throws as well, before it stores anything.
    desktop.settings.failWrites = true;
    EXPECT_ANY_THROW(form.mnuExitAndSave_Click());
    EXPECT_FALSE(desktop.app.ended());
}

TEST(Form1Test, TheMenuBarIsTheDesignInDisplayOrder)
{
    fakes::StartedForm started({});
    const auto design = started.form.menuDesign();
    // Each row reads name|depth|caption|shortcut, and an entry without a shortcut ends in a bar.
    // Depth 0 is the menu bar, and a deeper entry belongs to the nearest shallower one above it,
    // so a row out of order would land in another menu.
    std::vector<std::string> rows;
    for (const platform::MenuEntry& entry : design)
        rows.push_back(std::string(entry.name) + "|" + std::to_string(entry.depth) + "|" + entry.caption + "|" +
                       entry.shortcut);
    const std::vector<std::string> expected = {
        "mnuFile|0|&File|", "mnuSave|1|&Save text and options|F2", "mnuRevert|1|&Revert to saved text|F4",
        "mnuQuit|1|&Quit - don't save anything|F9", "fence1|1|-|", "mnuPrint|1|&Print|F7", "fence2|1|-|",
        "mnuExitAndSave|1|Save text and options then &Exit|F8", "mnuedit|0|&Edit|", "mnucopy|1|Copy|Ctrl+C",
        "mnucut|1|Cut|Ctrl+X", "mnupaste|1|Paste|Ctrl+V", "mnuDelete|1|Delete|Shift+Del",
        "mnuoptions|0|&Options|", "mnufont|1|Screen Font|", "mnuSans|2|MS Sans Serif|",
        "mnucourier|2|Courier|", "mnufontsize|1|Screen &Font size|", "font8|2|8 pt|", "font10|2|10 pt|",
        "font12|2|12 pt|", "fence4|1|-|", "mnulinesperpage|1|Lines per printed page|", "mnu60lpp|2|60|",
        "mnu65lpp|2|65|", "mnu70lpp|2|70|", "mnuwordwrappos|1|Wordwrap printed pages at character|",
        "mnuwrap60|2|60|", "mnuwrap65|2|65|", "mnuwrap70|2|70|", "mnuwrap75|2|75|", "fence5|1|-|",
        "mnuStayOnTop|1|Stay on top|", "mnuHelp|0|&Help|", "mnuHow2Use|1|&How to use Quillet|F1",
        "fence3|1|-|", "mnuAbout|1|&About Quillet|F11",
    };
    EXPECT_EQ(rows, expected);
}

TEST(Form1Test, MenuCommandsRunTheirHandlers)
{
    fakes::StartedForm started({}, "saved\r\n");
    for (const platform::MenuEntry& entry : started.form.menuDesign()) {
        // Quit shows its effect directly in ended(). If no entry had this name nothing would be
        // clicked, and the check below would fail.
        if (std::string_view(entry.name) == "mnuQuit")
            entry.click();
    }
    EXPECT_TRUE(started.desktop.app.ended());
}
