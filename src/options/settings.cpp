// The options and the window layout in the per-user settings store, and the check marks of the
// Options menu, each group marked from the value in force.

#include "platform/conversions.h"
#include "platform/menus.h"
#include "platform/settings_store.h"
#include "platform/text_box.h"
#include "platform/user32.h"
#include "platform/window.h"
#include "shell/form1.h"

#include <cmath>

namespace {

// LoadSettings and SaveSettings both address the store by these two names; changing either one
// cuts the program off from values already stored.
const std::u16string application = u"Quillet";
const std::u16string section = u"Screen Layout";

// A stored value that does not convert gives the key's default.
float readSingle(const platform::SettingsStore& store, const std::u16string& key, float defaultValue)
{
    // The default serves twice: as text handed to the store, and as the result when the text read
    // does not convert, so "abc" under WindowTop gives 300.
    return platform::textToSingle(store.read(application, section, key, platform::singleToText(defaultValue)))
        .value_or(defaultValue);
}

std::int16_t readInt16(const platform::SettingsStore& store, const std::u16string& key,
                       std::int16_t defaultValue)
{
    // A fraction is rounded, so "60.4" gives 60, while "40000" does not fit 16 bits and gives the
    // default.
    return platform::textToInt16(store.read(application, section, key, platform::int16ToText(defaultValue)))
        .value_or(defaultValue);
}

} // namespace

void Form1::LoadSettings()
{
    auto& store = rt_.settings;
    rt_.window.setTop(readSingle(store, u"WindowTop", 300));
    rt_.window.setLeft(readSingle(store, u"WindowLeft", 1000));
    rt_.window.setHeight(readSingle(store, u"WindowHeight", 4000));
    rt_.window.setWidth(readSingle(store, u"WindowWidth", 3500));
    rt_.text1.setFontSize(readSingle(store, u"FontSize", 8));
    // The mark is taken from the size the text box reports, so this has to follow setFontSize; the
    // font name below works the same way.
    CheckFontSizeMenu();
    rt_.text1.setFontName(store.read(application, section, u"Font", u"MS Sans Serif"));
    CheckFontNameMenu();
    const std::u16string stayOnTop = store.read(application, section, u"StayOnTop", u"No");
    // The match is exact: any other stored text, "yes" included, runs neither routine and leaves
    // the state, the window and the mark as they were.
    if (stayOnTop == u"No")
        StayOnTopOff();
    if (stayOnTop == u"Yes")
        StayOnTopOn();
    LinesPerPage_ = readInt16(store, u"LinesPerPage", 60);
    WordWrapPos_ = readInt16(store, u"WordWrapPos", 60);
    // These two read the members, not the store, so both values must be loaded first.
    CheckLinesMenu();
    CheckWrapMenu();
}

// The nine keys are stored as one write, so that the store holds all of this save or none of it.
void Form1::SaveSettings()
{
    // The key names and the "Yes" or "No" text must match what LoadSettings reads, or the next
    // start falls back to defaults.
    rt_.settings.write(application, section, {
        {u"WindowLeft", platform::singleToText(rt_.window.left())},
        {u"WindowTop", platform::singleToText(rt_.window.top())},
        {u"WindowHeight", platform::singleToText(rt_.window.height())},
        {u"WindowWidth", platform::singleToText(rt_.window.width())},
        {u"FontSize", platform::singleToText(rt_.text1.fontSize())},
        {u"Font", rt_.text1.fontName()},
        {u"StayOnTop", StayOnTopState_},
        {u"LinesPerPage", platform::int16ToText(LinesPerPage_)},
        {u"WordWrapPos", platform::int16ToText(WordWrapPos_)},
    });
}

void Form1::StayOnTopOn()
{
    // The two flags make Windows ignore the four zeros; without them the window would move to the
    // screen's corner and shrink.
    rt_.user32.SetWindowPos(rt_.window.hWnd(), platform::HWND_TOPMOST, 0, 0, 0, 0,
                            platform::SWP_NOMOVE | platform::SWP_NOSIZE);
    // This text is what the menu command tests to choose the next state and what SaveSettings
    // stores, so it changes together with the window and the mark.
    StayOnTopState_ = u"Yes";
    rt_.menus.setChecked(u"mnuStayOnTop", true);
}

void Form1::StayOnTopOff()
{
    rt_.user32.SetWindowPos(rt_.window.hWnd(), platform::HWND_NOTOPMOST, 0, 0, 0, 0,
                            platform::SWP_NOMOVE | platform::SWP_NOSIZE);
    StayOnTopState_ = u"No";
    rt_.menus.setChecked(u"mnuStayOnTop", false);
}

void Form1::CheckFontSizeMenu()
{
    // The reported size may be a fraction, so it is floored before comparing: 8.25 marks font8,
    // 9.75 becomes 9 and marks font10, and 13 marks none.
    const auto reported = [this] { return std::floor(rt_.text1.fontSize()); };
    rt_.menus.setChecked(u"font8", reported() == 8);
    rt_.menus.setChecked(u"font10", reported() >= 9 && reported() <= 11);
    rt_.menus.setChecked(u"font12", reported() == 12);
}

void Form1::CheckFontNameMenu()
{
    rt_.menus.setChecked(u"mnuSans", rt_.text1.fontName() == u"MS Sans Serif");
    rt_.menus.setChecked(u"mnucourier", rt_.text1.fontName() == u"Courier New");
}

void Form1::CheckLinesMenu()
{
    // A loaded value outside the three, such as 62, leaves every mark in the group off but stays
    // in force.
    rt_.menus.setChecked(u"mnu60lpp", LinesPerPage_ == 60);
    rt_.menus.setChecked(u"mnu65lpp", LinesPerPage_ == 65);
    rt_.menus.setChecked(u"mnu70lpp", LinesPerPage_ == 70);
}

void Form1::CheckWrapMenu()
{
    rt_.menus.setChecked(u"mnuwrap60", WordWrapPos_ == 60);
    rt_.menus.setChecked(u"mnuwrap65", WordWrapPos_ == 65);
    rt_.menus.setChecked(u"mnuwrap70", WordWrapPos_ == 70);
    rt_.menus.setChecked(u"mnuwrap75", WordWrapPos_ == 75);
}
