// The options and the window layout in the per-user settings store, and the check marks of the
// Options menu, each group marked from the value in force.

#include "platform/conversions.h"
#include "platform/menus.h"
#include "platform/qt/std_text.h"
#include "platform/settings_store.h"
#include "platform/text_box.h"
#include "platform/user32.h"
#include "platform/window.h"
#include "shell/form1.h"

#include <cmath>

namespace {

using platform::qt::stdView;
using platform::qt::toQString;

const QString application = QStringLiteral("Quillet");
const QString section = QStringLiteral("Screen Layout");

// A stored value that does not convert gives the key's default.
float readSingle(const platform::SettingsStore& store, const QString& key, float defaultValue)
{
    const QString text =
        store.read(application, section, key, toQString(platform::singleToText(defaultValue)));
    return platform::textToSingle(stdView(text)).value_or(defaultValue);
}

std::int16_t readInt16(const platform::SettingsStore& store, const QString& key,
                       std::int16_t defaultValue)
{
    const QString text =
        store.read(application, section, key, toQString(platform::int16ToText(defaultValue)));
    return platform::textToInt16(stdView(text)).value_or(defaultValue);
}

} // namespace

void Form1::LoadSettings()
{
    auto& store = rt_.settings;
    rt_.window.setTop(readSingle(store, QStringLiteral("WindowTop"), 300));
    rt_.window.setLeft(readSingle(store, QStringLiteral("WindowLeft"), 1000));
    rt_.window.setHeight(readSingle(store, QStringLiteral("WindowHeight"), 4000));
    rt_.window.setWidth(readSingle(store, QStringLiteral("WindowWidth"), 3500));
    rt_.text1.setFontSize(readSingle(store, QStringLiteral("FontSize"), 8));
    CheckFontSizeMenu();
    rt_.text1.setFontName(
        store.read(application, section, QStringLiteral("Font"), QStringLiteral("MS Sans Serif")));
    CheckFontNameMenu();
    const QString stayOnTop =
        store.read(application, section, QStringLiteral("StayOnTop"), QStringLiteral("No"));
    if (stayOnTop == QLatin1String("No"))
        StayOnTopOff();
    if (stayOnTop == QLatin1String("Yes"))
        StayOnTopOn();
    LinesPerPage_ = readInt16(store, QStringLiteral("LinesPerPage"), 60);
    WordWrapPos_ = readInt16(store, QStringLiteral("WordWrapPos"), 60);
    CheckLinesMenu();
    CheckWrapMenu();
}

// The nine keys are stored as one write, so that the store holds all of this save or none of it.
void Form1::SaveSettings()
{
    rt_.settings.write(application, section, {
        {QStringLiteral("WindowLeft"), toQString(platform::singleToText(rt_.window.left()))},
        {QStringLiteral("WindowTop"), toQString(platform::singleToText(rt_.window.top()))},
        {QStringLiteral("WindowHeight"), toQString(platform::singleToText(rt_.window.height()))},
        {QStringLiteral("WindowWidth"), toQString(platform::singleToText(rt_.window.width()))},
        {QStringLiteral("FontSize"), toQString(platform::singleToText(rt_.text1.fontSize()))},
        {QStringLiteral("Font"), rt_.text1.fontName()},
        {QStringLiteral("StayOnTop"), StayOnTopState_},
        {QStringLiteral("LinesPerPage"), toQString(platform::int16ToText(LinesPerPage_))},
        {QStringLiteral("WordWrapPos"), toQString(platform::int16ToText(WordWrapPos_))},
    });
}

void Form1::StayOnTopOn()
{
    rt_.user32.SetWindowPos(rt_.window.hWnd(), platform::HWND_TOPMOST, 0, 0, 0, 0,
                            platform::SWP_NOMOVE | platform::SWP_NOSIZE);
    StayOnTopState_ = QStringLiteral("Yes");
    rt_.menus.setChecked(QStringLiteral("mnuStayOnTop"), true);
}

void Form1::StayOnTopOff()
{
    rt_.user32.SetWindowPos(rt_.window.hWnd(), platform::HWND_NOTOPMOST, 0, 0, 0, 0,
                            platform::SWP_NOMOVE | platform::SWP_NOSIZE);
    StayOnTopState_ = QStringLiteral("No");
    rt_.menus.setChecked(QStringLiteral("mnuStayOnTop"), false);
}

void Form1::CheckFontSizeMenu()
{
    const auto reported = [this] { return std::floor(rt_.text1.fontSize()); };
    rt_.menus.setChecked(QStringLiteral("font8"), reported() == 8);
    rt_.menus.setChecked(QStringLiteral("font10"), reported() >= 9 && reported() <= 11);
    rt_.menus.setChecked(QStringLiteral("font12"), reported() == 12);
}

void Form1::CheckFontNameMenu()
{
    rt_.menus.setChecked(QStringLiteral("mnuSans"), rt_.text1.fontName() == QLatin1String("MS Sans Serif"));
    rt_.menus.setChecked(QStringLiteral("mnucourier"), rt_.text1.fontName() == QLatin1String("Courier New"));
}

void Form1::CheckLinesMenu()
{
    rt_.menus.setChecked(QStringLiteral("mnu60lpp"), LinesPerPage_ == 60);
    rt_.menus.setChecked(QStringLiteral("mnu65lpp"), LinesPerPage_ == 65);
    rt_.menus.setChecked(QStringLiteral("mnu70lpp"), LinesPerPage_ == 70);
}

void Form1::CheckWrapMenu()
{
    rt_.menus.setChecked(QStringLiteral("mnuwrap60"), WordWrapPos_ == 60);
    rt_.menus.setChecked(QStringLiteral("mnuwrap65"), WordWrapPos_ == 65);
    rt_.menus.setChecked(QStringLiteral("mnuwrap70"), WordWrapPos_ == 70);
    rt_.menus.setChecked(QStringLiteral("mnuwrap75"), WordWrapPos_ == 75);
}
