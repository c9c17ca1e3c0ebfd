/*
 * Chooses items of the Options menu and checks the value each one sets, the check marks and what
 * reaches the settings store. Items are mostly chosen by name through the form's own menu table,
 * so the link from name to handler is tested as well. Marks are compared by group, because one
 * choice must leave a single mark in its own group and not disturb the others. Choices change the
 * running form at once but are stored only by a save.
 */
#include "shell/form1.h"
#include "support/fakes.h"
#include "support/started_form.h"
#include "support/text.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Looks the name up in the menu table and runs that entry's handler. An unknown name fails the
// test, but FAIL returns from this helper alone, so the caller carries on.
void choose(Form1& form, const char* item)
{
    for (const platform::MenuEntry& entry : form.menuDesign()) {
        if (std::string_view(entry.name) == item)
            return entry.click();
    }
    FAIL() << "no menu item " << item;
}

enum class Value { Face, Size, Lines, Wrap };

// Face and size are read from the text box and the two print options from the form, which is where
// each value is in force. Numbers become text so that one table can hold all four kinds.
std::u16string value(const fakes::StartedForm& started, Value which)
{
    switch (which) {
    case Value::Face: return started.desktop.text1.fontName_;
    case Value::Size: return testText::number(started.desktop.text1.fontSize_);
    case Value::Lines: return testText::number(started.form.LinesPerPage());
    case Value::Wrap: return testText::number(started.form.WordWrapPos());
    }
    return {};
}

// Returns the items of the group that are checked, so a test can see no mark or several marks as
// well as the right one.
std::set<std::u16string> marked(const fakes::Menus& menus, const std::vector<std::u16string>& group)
{
    std::set<std::u16string> on;
    for (const std::u16string& item : group) {
        if (menus.isChecked(item))
            on.insert(item);
    }
    return on;
}

// The names within a list exclude one another in the menu. An item missing here would count as
// belonging to another group.
const std::vector<std::u16string> faces = {u"mnuSans", u"mnucourier"};
const std::vector<std::u16string> sizes = {u"font8", u"font10", u"font12"};
const std::vector<std::u16string> lines = {u"mnu60lpp", u"mnu65lpp", u"mnu70lpp"};
const std::vector<std::u16string> wraps = {u"mnuwrap60", u"mnuwrap65", u"mnuwrap70", u"mnuwrap75"};

} // namespace

TEST(OptionsMenu, EachCommandSetsItsValueAndMarksItsGroupFromTheValueInForce)
{
    fakes::StartedForm started({});
    const fakes::Menus& menus = started.desktop.menus;
    // Each group starts with an item other than the default and ends with the default, so the
    // first choice is a real change and the default is also reached by choosing it.
    const struct {
        const char* item;
        std::vector<std::u16string> group;
        Value value;
        std::u16string expected;
    } cases[] = {
        {"mnucourier", faces, Value::Face, u"Courier New"},
        {"mnuSans", faces, Value::Face, u"MS Sans Serif"},
        {"font12", sizes, Value::Size, u"12"},
        {"font10", sizes, Value::Size, u"10"},
        {"font8", sizes, Value::Size, u"8"},
        {"mnu65lpp", lines, Value::Lines, u"65"},
        {"mnu70lpp", lines, Value::Lines, u"70"},
        {"mnu60lpp", lines, Value::Lines, u"60"},
        {"mnuwrap65", wraps, Value::Wrap, u"65"},
        {"mnuwrap70", wraps, Value::Wrap, u"70"},
        {"mnuwrap75", wraps, Value::Wrap, u"75"},
        {"mnuwrap60", wraps, Value::Wrap, u"60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Choosing the item that is already in force must keep its mark and not toggle it off.
        for (int twice = 0; twice < 2; ++twice) {
            const std::set<std::u16string> before = menus.checked;
            choose(started.form, c.item);
            EXPECT_EQ(value(started, c.value), c.expected);
            EXPECT_EQ(marked(menus, c.group), std::set<std::u16string>{testText::latin1(c.item)});
            // With the group's own items taken out of both sets, whatever differs is a mark in
            // some other group.
            std::set<std::u16string> others = menus.checked;
            std::set<std::u16string> othersBefore = before;
            for (const std::u16string& item : c.group) {
                others.erase(item);
                othersBefore.erase(item);
            }
            EXPECT_EQ(others, othersBefore) << "another group touched";
        }
    }
}

TEST(OptionsMenu, SizeMarksFollowTheReportedSizeNotTheChosenOne)
{
    fakes::StartedForm started({});
    // The size is read back after it is set and rounded down: 11.5 gives 11, which falls to font10
    // with 9 and 10. Sizes of 7.5 and 13 match no item, so the group is left without a mark
    // although an item was just chosen.
    const struct {
        const char* item;
        float reported;
        std::set<std::u16string> marked;
    } cases[] = {
        {"font10", 9.75f, {u"font10"}}, {"font10", 11.5f, {u"font10"}}, {"font12", 12.75f, {u"font12"}},
        {"font8", 8.25f, {u"font8"}},   {"font8", 7.5f, {}},            {"font12", 13.0f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.item << " reported as " << c.reported);
        started.desktop.text1.reportedSize = c.reported;
        choose(started.form, c.item);
        EXPECT_EQ(marked(started.desktop.menus, sizes), c.marked);
    }
}

TEST(OptionsMenu, StayOnTopTurnsOnOnlyFromNo)
{
    // Just the state "No" leads to on. An empty stored value gives an empty state, so the first
    // choice turns the window off, which makes the state "No", and the second turns it on.
    const struct {
        const char* stored;
        std::vector<platform::WindowHandle> toggles; // insert-after of each choice's SetWindowPos
        std::vector<bool> marks;
    } cases[] = {
        {"No", {platform::HWND_TOPMOST, platform::HWND_NOTOPMOST}, {true, false}},
        {"Yes", {platform::HWND_NOTOPMOST, platform::HWND_TOPMOST}, {false, true}},
        {"", {platform::HWND_NOTOPMOST, platform::HWND_TOPMOST}, {false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "StayOnTop \"" << c.stored << "\"");
        fakes::StartedForm started({{u"StayOnTop", testText::latin1(c.stored)}});
        fakes::Desktop& desktop = started.desktop;
        for (std::size_t i = 0; i < c.toggles.size(); ++i) {
            // Drops the call made at the start or by the previous choice, so that exactly one call
            // belongs to this choice.
            desktop.user32.calls.clear();
            started.form.mnuStayOnTop_Click();
            EXPECT_EQ(desktop.user32.calls.size(), 1u) << "choice " << i;
            for (const fakes::SetWindowPosCall& call : desktop.user32.calls)
                EXPECT_EQ(call.insertAfter, c.toggles[i]) << "choice " << i;
            EXPECT_EQ(desktop.menus.isChecked(u"mnuStayOnTop"), c.marks[i]) << "choice " << i;
            EXPECT_EQ(started.form.StayOnTopState(), c.marks[i] ? u"Yes" : u"No") << "choice " << i;
        }
    }
}

TEST(OptionsMenu, AChoiceReachesTheStoreOnlyWhenSaved)
{
    fakes::StartedForm quitting({});
    choose(quitting.form, "mnu70lpp");
    choose(quitting.form, "mnucourier");
    EXPECT_TRUE(quitting.desktop.settings.writes.empty());
    // Quitting after changes must leave the store untouched, so the check is repeated once the
    // command has run.
    choose(quitting.form, "mnuQuit");
    EXPECT_TRUE(quitting.desktop.settings.writes.empty());
    fakes::StartedForm saving({});
    saving.form.mnu70lpp_Click();
    saving.form.mnucourier_Click();
    saving.form.mnuSave_Click();
    EXPECT_EQ(saving.desktop.storedSetting(u"LinesPerPage"), u"70");
    EXPECT_EQ(saving.desktop.storedSetting(u"Font"), u"Courier New");
}
