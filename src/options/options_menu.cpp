// The Options menu: each command sets its one value, then marks its whole group from the value in
// force, so the marks follow what the font or option actually became.

#include "platform/text_box.h"
#include "shell/form1.h"

void Form1::mnuSans_Click()
{
    rt_.text1.setFontName(u"MS Sans Serif");
    CheckFontNameMenu();
}

void Form1::mnucourier_Click()
{
    rt_.text1.setFontName(u"Courier New");
    CheckFontNameMenu();
}

void Form1::font8_Click()
{
    rt_.text1.setFontSize(8);
    CheckFontSizeMenu();
}

void Form1::font10_Click()
{
    rt_.text1.setFontSize(10);
    CheckFontSizeMenu();
}

void Form1::font12_Click()
{
    rt_.text1.setFontSize(12);
    CheckFontSizeMenu();
}

void Form1::mnu60lpp_Click()
{
    LinesPerPage_ = 60;
    CheckLinesMenu();
}

void Form1::mnu65lpp_Click()
{
    LinesPerPage_ = 65;
    CheckLinesMenu();
}

void Form1::mnu70lpp_Click()
{
    LinesPerPage_ = 70;
    CheckLinesMenu();
}

void Form1::mnuwrap60_Click()
{
    WordWrapPos_ = 60;
    CheckWrapMenu();
}

void Form1::mnuwrap65_Click()
{
    WordWrapPos_ = 65;
    CheckWrapMenu();
}

void Form1::mnuwrap70_Click()
{
    WordWrapPos_ = 70;
    CheckWrapMenu();
}

void Form1::mnuwrap75_Click()
{
    WordWrapPos_ = 75;
    CheckWrapMenu();
}

// Only a state of exactly "No" turns stay on top on; "Yes", and the empty state of a start that
// never ran either routine, turn it off.
void Form1::mnuStayOnTop_Click()
{
    if (StayOnTopState_ == u"No")
        StayOnTopOn();
    else
        StayOnTopOff();
}
