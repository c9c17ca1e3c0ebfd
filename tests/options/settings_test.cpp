/*
 * Checks how stored settings are turned into window, font and print values when the form loads,
 * and how a save writes them back. Most tests fill the fake store, start a form and look at the
 * values and the menu marks. Values are held as text, so each number has to convert, and one that
 * does not gives way to its key's default. Marks follow the values in effect and not the stored
 * text, and a save likewise takes what the window, the text box and the form report at that
 * moment.
 */
#include "platform/conversions.h"
#include "platform/user32.h"
#include "shell/form1.h"
#include "support/fakes.h"
#include "support/started_form.h"
#include "support/text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>
#include <vector>

TEST(Settings, AnEmptyStoreGivesTheDefaultsInTheirOrder)
{
    fakes::StartedForm started({});
    const fakes::Desktop& desktop = started.desktop;
    const Form1& form = started.form;
    // The order is part of the check: the top is read before the left, whereas a save writes the
    // left first.
    EXPECT_EQ(desktop.settings.reads,
              (std::vector<std::u16string>{u"WindowTop", u"WindowLeft", u"WindowHeight", u"WindowWidth", u"FontSize", u"Font",
                           u"StayOnTop", u"LinesPerPage", u"WordWrapPos"}));
    EXPECT_EQ(desktop.window.top(), 300.0f);
    EXPECT_EQ(desktop.window.left(), 1000.0f);
    EXPECT_EQ(desktop.window.height(), 4000.0f);
    EXPECT_EQ(desktop.window.width(), 3500.0f);
    EXPECT_EQ(desktop.text1.fontSize(), 8.0f);
    EXPECT_EQ(desktop.text1.fontName_, u"MS Sans Serif");
    EXPECT_EQ(form.StayOnTopState(), u"No");
    EXPECT_EQ(form.LinesPerPage(), 60);
    EXPECT_EQ(form.WordWrapPos(), 60);
    EXPECT_EQ(desktop.menus.checked, (std::set<std::u16string>{u"font8", u"mnuSans", u"mnu60lpp", u"mnuwrap60"}));
    // Even the default "No" makes one call, which puts the window explicitly among the ordinary
    // ones.
    ASSERT_EQ(desktop.user32.calls.size(), 1u);
    EXPECT_EQ(desktop.user32.calls[0].insertAfter, platform::HWND_NOTOPMOST);
}

TEST(Settings, StoredValuesAreAppliedAsTheyStand)
{
    // Numbers that convert are not limited to the screen or to the menu's choices: a top of -90000
    // stands.
    const fakes::StartedForm started({{u"WindowTop", u"-90000"},
                                      {u"WindowLeft", u"7965.5"},
                                      {u"WindowHeight", u"6000"},
                                      {u"WindowWidth", u"4000"},
                                      {u"FontSize", u"12"},
                                      {u"Font", u"Courier New"},
                                      {u"LinesPerPage", u"66"},
                                      {u"WordWrapPos", u"75"}});
    const fakes::Desktop& desktop = started.desktop;
    const Form1& form = started.form;
    EXPECT_EQ(desktop.window.top(), -90000.0f);
    EXPECT_EQ(desktop.window.left(), 7965.5f);
    EXPECT_EQ(desktop.window.height(), 6000.0f);
    EXPECT_EQ(desktop.window.width(), 4000.0f);
    EXPECT_EQ(desktop.text1.fontName_, u"Courier New");
    EXPECT_EQ(form.LinesPerPage(), 66);
    EXPECT_EQ(form.WordWrapPos(), 75);
    // 66 lines per page is in force but has no menu item, so no lines-per-page mark appears here.
    EXPECT_EQ(desktop.menus.checked, (std::set<std::u16string>{u"font12", u"mnucourier", u"mnuwrap75"}));
}

TEST(Settings, ValuesThatDoNotConvertGiveTheKeysDefault)
{
    // Each value fails in its own way: plain words, empty text, not a number, a number too large
    // for a float, a decimal comma, and 40000, which is above the 16-bit limit of 32767.
    const fakes::StartedForm started({{u"WindowTop", u"high"},
                                      {u"WindowLeft", u""},
                                      {u"WindowHeight", u"nan"},
                                      {u"WindowWidth", u"1e400"},
                                      {u"FontSize", u"8,5"},
                                      {u"LinesPerPage", u"40000"},
                                      {u"WordWrapPos", u"\x01junk"}});
    const fakes::Desktop& desktop = started.desktop;
    const Form1& form = started.form;
    EXPECT_EQ(desktop.window.top(), 300.0f);
    EXPECT_EQ(desktop.window.left(), 1000.0f);
    EXPECT_EQ(desktop.window.height(), 4000.0f);
    EXPECT_EQ(desktop.window.width(), 3500.0f);
    EXPECT_EQ(desktop.text1.fontSize(), 8.0f);
    EXPECT_EQ(form.LinesPerPage(), 60);
    EXPECT_EQ(form.WordWrapPos(), 60);
    EXPECT_TRUE(desktop.menus.isChecked(u"mnu60lpp"));
    EXPECT_TRUE(desktop.menus.isChecked(u"mnuwrap60"));
}

TEST(Settings, StayOnTopIsComparedAsExactText)
{
    const struct {
        const char* stored;
        // No value means that SetWindowPos must not be called at all, so the window keeps the
        // level it has.
        std::optional<platform::WindowHandle> insertAfter;
        const char* state;
    } cases[] = {
        {"Yes", platform::HWND_TOPMOST, "Yes"}, {"No", platform::HWND_NOTOPMOST, "No"},
        {"yes", std::nullopt, ""},              {"NO", std::nullopt, ""},
        {"", std::nullopt, ""},                 {"true", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "StayOnTop \"" << c.stored << "\"");
        fakes::StartedForm started({{u"StayOnTop", testText::latin1(c.stored)}});
        fakes::Desktop& desktop = started.desktop;
        Form1& form = started.form;
        EXPECT_EQ(form.StayOnTopState(), testText::latin1(c.state));
        EXPECT_EQ(desktop.menus.isChecked(u"mnuStayOnTop"), std::string_view(c.state) == "Yes");
        if (c.insertAfter) {
            // A non-fatal count with a loop over the calls never indexes an empty list and lets
            // the later cases run.
            EXPECT_EQ(desktop.user32.calls.size(), 1u);
            for (const fakes::SetWindowPosCall& call : desktop.user32.calls) {
                EXPECT_EQ(call.hWnd, desktop.window.hWnd());
                EXPECT_EQ(call.insertAfter, *c.insertAfter);
                EXPECT_EQ(std::tie(call.x, call.y, call.cx, call.cy), std::make_tuple(0, 0, 0, 0));
                // In the Win32 API 3 is SWP_NOSIZE with SWP_NOMOVE, so the zero position and size
                // are ignored and just the stacking order changes.
                EXPECT_EQ(call.flags, 3u);
            }
        } else {
            EXPECT_TRUE(desktop.user32.calls.empty());
        }
        form.mnuSave_Click();
        // Text that is neither "Yes" nor "No" is not preserved: "yes" loads as an empty state, and
        // the save stores that empty text over it.
        EXPECT_EQ(desktop.storedSetting(u"StayOnTop"), testText::latin1(c.state));
    }
}

TEST(Settings, FontSizeMarksFollowTheReportedSizeRoundedDown)
{
    // The fraction is dropped, not rounded: 8.99 still marks font8 and 11.99 marks font10, which
    // covers 9 up to but not including 12. A null name means that no item may be marked.
    const struct {
        float reported;
        const char* marked;
    } cases[] = {
        {7.8f, nullptr}, {8.0f, "font8"},   {8.25f, "font8"},   {8.99f, "font8"},  {9.0f, "font10"},
        {9.75f, "font10"}, {11.99f, "font10"}, {12.0f, "font12"}, {12.9f, "font12"}, {13.0f, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "reported as " << c.reported);
        fakes::Desktop desktop;
        Form1 form(desktop.runtime());
        desktop.writeNotes("x");
        // The reported size must be in place before Form_Load, since the marks are set during the
        // load. That is why this test builds the form by hand instead of using StartedForm.
        desktop.text1.reportedSize = c.reported;
        form.Form_Load();
        for (const char* item : {"font8", "font10", "font12"})
            EXPECT_EQ(desktop.menus.isChecked(testText::latin1(item)), c.marked && std::string_view(item) == c.marked)
                << item;
    }
}

TEST(Settings, FaceAndPrintOptionMarksMatchOnlyExactValues)
{
    // Case counts, and so does the whole name: "courier new" and "Courier" mark nothing. The
    // numbers 0 and -60 match no menu item, so their groups stay without a mark as well.
    const struct {
        const char* key;
        const char* value;
        std::set<std::u16string> marked; // within the key's group
        std::vector<std::u16string> group;
    } cases[] = {
        {"Font", "MS Sans Serif", {u"mnuSans"}, {u"mnuSans", u"mnucourier"}},
        {"Font", "Courier New", {u"mnucourier"}, {u"mnuSans", u"mnucourier"}},
        {"Font", "courier new", {}, {u"mnuSans", u"mnucourier"}},
        {"Font", "Courier", {}, {u"mnuSans", u"mnucourier"}},
        {"LinesPerPage", "65", {u"mnu65lpp"}, {u"mnu60lpp", u"mnu65lpp", u"mnu70lpp"}},
        {"LinesPerPage", "70", {u"mnu70lpp"}, {u"mnu60lpp", u"mnu65lpp", u"mnu70lpp"}},
        {"LinesPerPage", "0", {}, {u"mnu60lpp", u"mnu65lpp", u"mnu70lpp"}},
        {"WordWrapPos", "65", {u"mnuwrap65"}, {u"mnuwrap60", u"mnuwrap65", u"mnuwrap70", u"mnuwrap75"}},
        {"WordWrapPos", "70", {u"mnuwrap70"}, {u"mnuwrap60", u"mnuwrap65", u"mnuwrap70", u"mnuwrap75"}},
        {"WordWrapPos", "-60", {}, {u"mnuwrap60", u"mnuwrap65", u"mnuwrap70", u"mnuwrap75"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.key << "=" << c.value);
        fakes::StartedForm started({{testText::latin1(c.key), testText::latin1(c.value)}});
        std::set<std::u16string> marked;
        // Looks at the key's own group only, because the other groups carry the marks of their
        // defaults.
        for (const std::u16string& item : c.group) {
            if (started.desktop.menus.isChecked(item))
                marked.insert(item);
        }
        EXPECT_EQ(marked, c.marked);
    }
}

TEST(Settings, SaveWritesEveryKeyInItsOrderFromTheValuesInEffectInOneWrite)
{
    fakes::StartedForm started({});
    fakes::Desktop& desktop = started.desktop;
    Form1& form = started.form;
    // Both values change after the load, so the save has to ask the window and the text box again.
    // Remembered values would store 1000 and 8 in place of 7965.5 and 8.25.
    desktop.window.setLeft(7965.5f);
    desktop.text1.reportedSize = 8.25f;
    form.mnuSave_Click();
    // One write carries the nine keys together, so a failing store cannot be left with part of
    // them.
    EXPECT_EQ(desktop.settings.writeCalls, 1);
    EXPECT_EQ(desktop.settings.writes,
              (std::vector<std::u16string>{u"WindowLeft", u"WindowTop", u"WindowHeight", u"WindowWidth", u"FontSize", u"Font",
                           u"StayOnTop", u"LinesPerPage", u"WordWrapPos"}));
    EXPECT_EQ(desktop.storedSetting(u"WindowLeft"), u"7965.5");
    EXPECT_EQ(desktop.storedSetting(u"WindowTop"), u"300");
    EXPECT_EQ(desktop.storedSetting(u"FontSize"), u"8.25");
    EXPECT_EQ(desktop.storedSetting(u"Font"), u"MS Sans Serif");
    EXPECT_EQ(desktop.storedSetting(u"StayOnTop"), u"No");
    EXPECT_EQ(desktop.storedSetting(u"LinesPerPage"), u"60");
}

TEST(Settings, AStartWithoutNotesThenSaveStoresTheDefaultsThatLoadNextTime)
{
    fakes::Desktop desktop;
    Form1 form(desktop.runtime());
    form.Form_Load();
    form.mnuSave_Click();
    EXPECT_EQ(desktop.storedSetting(u"StayOnTop"), u"No");
    EXPECT_EQ(desktop.storedSetting(u"LinesPerPage"), u"60");
    EXPECT_EQ(desktop.storedSetting(u"WordWrapPos"), u"60");
    // Without a notes file the window keeps the place it was created with, 7965, and is not moved
    // to the 1000 that an empty store gives in a start with notes.
    EXPECT_EQ(desktop.storedSetting(u"WindowLeft"), u"7965");

    // A second desktop stands for the next run. It gets nothing but the stored values and the
    // notes file, so whatever the restarted form shows must have come through those two.
    fakes::Desktop next;
    next.settings.values = desktop.settings.values;
    next.writeNotes(desktop.notes());
    Form1 restarted(next.runtime());
    restarted.Form_Load();
    EXPECT_EQ(next.window.left(), 7965.0f);
    EXPECT_EQ(next.window.height(), 5055.0f);
    EXPECT_EQ(restarted.LinesPerPage(), 60);
    EXPECT_TRUE(next.menus.isChecked(u"mnuwrap60"));
}

// Whatever text every key holds, each value is set, each mark matches its value, and what a save
// stores converts back.
TEST(SettingsGarbage, AnyTextInEveryKeyLeavesTheValuesSetTheMarksMatchingAndASoundSave)
{
    // The mix holds blanks, numbers that fit one type but not another, such as 1e30, which is a
    // valid float and no 16-bit integer, 400 digits that overflow both, non-finite names, a
    // decimal comma, a hexadecimal form and control characters.
    const std::u16string values[] = {
        u"", u"   ", u"1e30", std::u16string(400, u'9'),
        u"-5000", u"12.75", u"1e3", u"NaN",
        u"inf", u"-inf", u"1,5", u"0x10",
        u"\x01\ufffd\x1b[31m\x7f", u"yes",
    };
    const char* keys[] = {"WindowTop", "WindowLeft", "WindowHeight", "WindowWidth", "FontSize",
                          "Font", "StayOnTop", "LinesPerPage", "WordWrapPos"};
    for (const std::u16string& value : values) {
        // Cut to 20 characters so that the 400 nines do not flood the trace.
        SCOPED_TRACE(testText::utf8(value.substr(0, 20)));
        fakes::Desktop desktop;
        Form1 form(desktop.runtime());
        desktop.writeNotes("notes\r\n");
        // The same text goes into each key, so a value that suits one key is tried on the others
        // too.
        for (const char* key : keys)
            desktop.storeSetting(testText::latin1(key), value);
        form.Form_Load();

        // Text such as "inf" or "NaN" must never reach the geometry or the font size, as a
        // non-finite number would then be saved and loaded again.
        for (const float number : {desktop.window.top(), desktop.window.left(), desktop.window.height(),
                                   desktop.window.width(), desktop.text1.fontSize()})
            EXPECT_TRUE(std::isfinite(number));
        // The expected marks are worked out from the value in effect, so the checks hold whether
        // the text converted or the default was used. A size of 12.75 counts as 12 and marks
        // font12.
        const double size = std::floor(desktop.text1.fontSize());
        EXPECT_EQ(desktop.menus.isChecked(u"font8"), size == 8);
        EXPECT_EQ(desktop.menus.isChecked(u"font10"), size >= 9 && size <= 11);
        EXPECT_EQ(desktop.menus.isChecked(u"font12"), size == 12);
        EXPECT_EQ(desktop.menus.isChecked(u"mnuSans"), desktop.text1.fontName_ == u"MS Sans Serif");
        EXPECT_FALSE(desktop.menus.isChecked(u"mnucourier"));
        EXPECT_EQ(desktop.menus.isChecked(u"mnuStayOnTop"), form.StayOnTopState() == u"Yes");
        // None of the texts is exactly "Yes" or "No", so the state is empty for each of them,
        // "yes" included.
        EXPECT_EQ(form.StayOnTopState(), u"");
        for (const int lines : {60, 65, 70})
            EXPECT_EQ(desktop.menus.isChecked(u"mnu" + testText::number(lines) + u"lpp"), form.LinesPerPage() == lines)
                << lines;
        for (const int column : {60, 65, 70, 75})
            EXPECT_EQ(desktop.menus.isChecked(u"mnuwrap" + testText::number(column)), form.WordWrapPos() == column)
                << column;

        form.mnuSave_Click();
        // A save must not pass bad text on: what it stores has to convert by the same kind of
        // conversion that a later load needs.
        for (const char* key : {"WindowTop", "WindowLeft", "WindowHeight", "WindowWidth", "FontSize"})
            EXPECT_TRUE(platform::textToSingle(desktop.storedSetting(testText::latin1(key)))) << key;
        for (const char* key : {"LinesPerPage", "WordWrapPos"})
            EXPECT_TRUE(platform::textToInt16(desktop.storedSetting(testText::latin1(key)))) << key;
        // The font name is free text with no default to fall back on once the key exists, so even
        // empty text and control characters come back exactly as stored.
        EXPECT_EQ(desktop.storedSetting(u"Font"), value);
    }
}
