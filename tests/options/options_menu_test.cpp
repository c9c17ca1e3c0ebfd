#include "shell/form1.h"
#include "support/fakes.h"
#include "support/started_form.h"

#include <gtest/gtest.h>

namespace {

class OptionsMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        desktop.writeNotes("notes\r\n");
        form.Form_Load();
    }
    void choose(const char* item)
    {
        for (const platform::MenuEntry& entry : form.menuDesign()) {
            if (QLatin1String(entry.name) == QLatin1String(item))
                return entry.click();
        }
        FAIL() << "no menu item " << item;
    }
    enum class Value { Face, Size, Lines, Wrap };
    QString value(Value which) const
    {
        switch (which) {
        case Value::Face: return desktop.text1.fontName_;
        case Value::Size: return QString::number(desktop.text1.fontSize_);
        case Value::Lines: return QString::number(form.LinesPerPage());
        case Value::Wrap: return QString::number(form.WordWrapPos());
        }
        return {};
    }
    QSet<QString> marked(const QStringList& group) const
    {
        QSet<QString> on;
        for (const QString& item : group) {
            if (desktop.menus.isChecked(item))
                on.insert(item);
        }
        return on;
    }

    fakes::Desktop desktop;
    Form1 form{desktop.runtime()};
};

const QStringList faces = {"mnuSans", "mnucourier"};
const QStringList sizes = {"font8", "font10", "font12"};
const QStringList lines = {"mnu60lpp", "mnu65lpp", "mnu70lpp"};
const QStringList wraps = {"mnuwrap60", "mnuwrap65", "mnuwrap70", "mnuwrap75"};

} // namespace

TEST_F(OptionsMenu, EachCommandSetsItsValueAndMarksItsGroupFromTheValueInForce)
{
    const struct {
        const char* item;
        QStringList group;
        Value value;
        QString expected;
    } cases[] = {
        {"mnucourier", faces, Value::Face, "Courier New"},
        {"mnuSans", faces, Value::Face, "MS Sans Serif"},
        {"font12", sizes, Value::Size, "12"},
        {"font10", sizes, Value::Size, "10"},
        {"font8", sizes, Value::Size, "8"},
        {"mnu65lpp", lines, Value::Lines, "65"},
        {"mnu70lpp", lines, Value::Lines, "70"},
        {"mnu60lpp", lines, Value::Lines, "60"},
        {"mnuwrap65", wraps, Value::Wrap, "65"},
        {"mnuwrap70", wraps, Value::Wrap, "70"},
        {"mnuwrap75", wraps, Value::Wrap, "75"},
        {"mnuwrap60", wraps, Value::Wrap, "60"},
    };
    for (const auto& c : cases) {
        for (int twice = 0; twice < 2; ++twice) {
            const QSet<QString> before = desktop.menus.checked;
            choose(c.item);
            EXPECT_EQ(value(c.value), c.expected) << c.item;
            EXPECT_EQ(marked(c.group), QSet<QString>{c.item}) << c.item;
            QSet<QString> others = desktop.menus.checked;
            QSet<QString> othersBefore = before;
            for (const QString& item : c.group) {
                others.remove(item);
                othersBefore.remove(item);
            }
            EXPECT_EQ(others, othersBefore) << c.item << " touched another group";
        }
    }
}

TEST_F(OptionsMenu, SizeMarksFollowTheReportedSizeNotTheChosenOne)
{
    const struct {
        const char* item;
        float reported;
        QSet<QString> marked;
    } cases[] = {
        {"font10", 9.75f, {"font10"}}, {"font10", 11.5f, {"font10"}}, {"font12", 12.75f, {"font12"}},
        {"font8", 8.25f, {"font8"}},   {"font8", 7.5f, {}},           {"font12", 13.0f, {}},
    };
    for (const auto& c : cases) {
        desktop.text1.reportedSize = c.reported;
        choose(c.item);
        EXPECT_EQ(marked(sizes), c.marked) << c.item << " reported as " << c.reported;
    }
}

TEST_F(OptionsMenu, StayOnTopTurnsOnOnlyFromNo)
{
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
        fakes::StartedForm run({{"StayOnTop", c.stored}});
        fakes::Desktop& fresh = run.desktop;
        Form1& started = run.form;
        fresh.user32.calls.clear();
        for (std::size_t i = 0; i < c.toggles.size(); ++i) {
            started.mnuStayOnTop_Click();
            ASSERT_EQ(fresh.user32.calls.size(), i + 1) << c.stored;
            EXPECT_EQ(fresh.user32.calls[i].insertAfter, c.toggles[i]) << c.stored << " choice " << i;
            EXPECT_EQ(fresh.menus.isChecked("mnuStayOnTop"), c.marks[i]) << c.stored << " choice " << i;
            EXPECT_EQ(started.StayOnTopState(), c.marks[i] ? u"Yes" : u"No");
        }
    }
}

TEST_F(OptionsMenu, AChoiceReachesTheStoreOnlyWhenSaved)
{
    choose("mnu70lpp");
    choose("mnucourier");
    EXPECT_TRUE(desktop.settings.writes.isEmpty());
    choose("mnuQuit");
    EXPECT_TRUE(desktop.settings.writes.isEmpty());
    fakes::StartedForm saving({});
    saving.form.mnu70lpp_Click();
    saving.form.mnucourier_Click();
    saving.form.mnuSave_Click();
    EXPECT_EQ(saving.desktop.storedSetting("LinesPerPage"), QStringLiteral("70"));
    EXPECT_EQ(saving.desktop.storedSetting("Font"), QStringLiteral("Courier New"));
}
