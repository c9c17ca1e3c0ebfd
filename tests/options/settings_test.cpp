#include "platform/conversions.h"
#include "platform/qt/std_text.h"
#include "platform/user32.h"
#include "shell/form1.h"
#include "support/fakes.h"
#include "support/started_form.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class Settings : public ::testing::Test {
protected:
    void start()
    {
        desktop.writeNotes("notes\r\n");
        form.Form_Load();
    }

    fakes::Desktop desktop;
    Form1 form{desktop.runtime()};
};

} // namespace

TEST_F(Settings, AnEmptyStoreGivesTheDefaultsInTheirOrder)
{
    start();
    EXPECT_EQ(desktop.settings.reads,
              (QStringList{"WindowTop", "WindowLeft", "WindowHeight", "WindowWidth", "FontSize", "Font",
                           "StayOnTop", "LinesPerPage", "WordWrapPos"}));
    EXPECT_EQ(desktop.window.top(), 300.0f);
    EXPECT_EQ(desktop.window.left(), 1000.0f);
    EXPECT_EQ(desktop.window.height(), 4000.0f);
    EXPECT_EQ(desktop.window.width(), 3500.0f);
    EXPECT_EQ(desktop.text1.fontSize(), 8.0f);
    EXPECT_EQ(desktop.text1.fontName_, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(form.StayOnTopState(), u"No");
    EXPECT_EQ(form.LinesPerPage(), 60);
    EXPECT_EQ(form.WordWrapPos(), 60);
    EXPECT_EQ(desktop.menus.checked, (QSet<QString>{"font8", "mnuSans", "mnu60lpp", "mnuwrap60"}));
    ASSERT_EQ(desktop.user32.calls.size(), 1u);
    EXPECT_EQ(desktop.user32.calls[0].insertAfter, platform::HWND_NOTOPMOST);
}

TEST_F(Settings, StoredValuesAreAppliedAsTheyStand)
{
    desktop.storeSetting("WindowTop", "-90000");
    desktop.storeSetting("WindowLeft", "7965.5");
    desktop.storeSetting("WindowHeight", "6000");
    desktop.storeSetting("WindowWidth", "4000");
    desktop.storeSetting("FontSize", "12");
    desktop.storeSetting("Font", "Courier New");
    desktop.storeSetting("LinesPerPage", "66");
    desktop.storeSetting("WordWrapPos", "75");
    start();
    EXPECT_EQ(desktop.window.top(), -90000.0f);
    EXPECT_EQ(desktop.window.left(), 7965.5f);
    EXPECT_EQ(desktop.window.height(), 6000.0f);
    EXPECT_EQ(desktop.window.width(), 4000.0f);
    EXPECT_EQ(desktop.text1.fontName_, QStringLiteral("Courier New"));
    EXPECT_EQ(form.LinesPerPage(), 66);
    EXPECT_EQ(form.WordWrapPos(), 75);
    EXPECT_EQ(desktop.menus.checked, (QSet<QString>{"font12", "mnucourier", "mnuwrap75"}));
}

TEST_F(Settings, ValuesThatDoNotConvertGiveTheKeysDefault)
{
    desktop.storeSetting("WindowTop", "high");
    desktop.storeSetting("WindowLeft", "");
    desktop.storeSetting("WindowHeight", "nan");
    desktop.storeSetting("WindowWidth", "1e400");
    desktop.storeSetting("FontSize", "8,5");
    desktop.storeSetting("LinesPerPage", "40000");
    desktop.storeSetting("WordWrapPos", "\x01junk");
    start();
    EXPECT_EQ(desktop.window.top(), 300.0f);
    EXPECT_EQ(desktop.window.left(), 1000.0f);
    EXPECT_EQ(desktop.window.height(), 4000.0f);
    EXPECT_EQ(desktop.window.width(), 3500.0f);
    EXPECT_EQ(desktop.text1.fontSize(), 8.0f);
    EXPECT_EQ(form.LinesPerPage(), 60);
    EXPECT_EQ(form.WordWrapPos(), 60);
    EXPECT_TRUE(desktop.menus.isChecked("mnu60lpp"));
    EXPECT_TRUE(desktop.menus.isChecked("mnuwrap60"));
}

TEST_F(Settings, StayOnTopIsComparedAsExactText)
{
    const struct {
        const char* stored;
        std::optional<platform::WindowHandle> insertAfter;
        const char* state;
    } cases[] = {
        {"Yes", platform::HWND_TOPMOST, "Yes"}, {"No", platform::HWND_NOTOPMOST, "No"},
        {"yes", std::nullopt, ""},              {"NO", std::nullopt, ""},
        {"", std::nullopt, ""},                 {"true", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        fakes::StartedForm run({{"StayOnTop", c.stored}});
        fakes::Desktop& fresh = run.desktop;
        Form1& started = run.form;
        EXPECT_EQ(platform::qt::toQString(started.StayOnTopState()), QString::fromLatin1(c.state)) << c.stored;
        EXPECT_EQ(fresh.menus.isChecked("mnuStayOnTop"), QLatin1String(c.state) == QLatin1String("Yes"));
        if (c.insertAfter) {
            ASSERT_EQ(fresh.user32.calls.size(), 1u) << c.stored;
            const fakes::SetWindowPosCall& call = fresh.user32.calls[0];
            EXPECT_EQ(call.hWnd, fresh.window.hWnd());
            EXPECT_EQ(call.insertAfter, *c.insertAfter);
            EXPECT_EQ(std::tie(call.x, call.y, call.cx, call.cy), std::make_tuple(0, 0, 0, 0));
            EXPECT_EQ(call.flags, 3u);
        } else {
            EXPECT_TRUE(fresh.user32.calls.empty()) << c.stored;
        }
        fresh.settings.writes.clear();
        started.mnuSave_Click();
        EXPECT_EQ(fresh.storedSetting("StayOnTop"), QString::fromLatin1(c.state)) << c.stored;
    }
}

TEST_F(Settings, FontSizeMarksFollowTheReportedSizeRoundedDown)
{
    const struct {
        float reported;
        const char* marked;
    } cases[] = {
        {7.8f, nullptr}, {8.0f, "font8"},   {8.25f, "font8"},   {8.99f, "font8"},  {9.0f, "font10"},
        {9.75f, "font10"}, {11.99f, "font10"}, {12.0f, "font12"}, {12.9f, "font12"}, {13.0f, nullptr},
    };
    for (const auto& c : cases) {
        fakes::Desktop fresh;
        Form1 started(fresh.runtime());
        fresh.writeNotes("x");
        fresh.text1.reportedSize = c.reported;
        started.Form_Load();
        for (const char* item : {"font8", "font10", "font12"})
            EXPECT_EQ(fresh.menus.isChecked(item), c.marked && QLatin1String(item) == QLatin1String(c.marked))
                << c.reported << " " << item;
    }
}

TEST_F(Settings, FaceAndPrintOptionMarksMatchOnlyExactValues)
{
    const struct {
        const char* key;
        const char* value;
        QSet<QString> marked; // within the key's group
        QStringList group;
    } cases[] = {
        {"Font", "MS Sans Serif", {"mnuSans"}, {"mnuSans", "mnucourier"}},
        {"Font", "Courier New", {"mnucourier"}, {"mnuSans", "mnucourier"}},
        {"Font", "courier new", {}, {"mnuSans", "mnucourier"}},
        {"Font", "Courier", {}, {"mnuSans", "mnucourier"}},
        {"LinesPerPage", "65", {"mnu65lpp"}, {"mnu60lpp", "mnu65lpp", "mnu70lpp"}},
        {"LinesPerPage", "70", {"mnu70lpp"}, {"mnu60lpp", "mnu65lpp", "mnu70lpp"}},
        {"LinesPerPage", "0", {}, {"mnu60lpp", "mnu65lpp", "mnu70lpp"}},
        {"WordWrapPos", "65", {"mnuwrap65"}, {"mnuwrap60", "mnuwrap65", "mnuwrap70", "mnuwrap75"}},
        {"WordWrapPos", "70", {"mnuwrap70"}, {"mnuwrap60", "mnuwrap65", "mnuwrap70", "mnuwrap75"}},
        {"WordWrapPos", "-60", {}, {"mnuwrap60", "mnuwrap65", "mnuwrap70", "mnuwrap75"}},
    };
    for (const auto& c : cases) {
        fakes::StartedForm run({{c.key, c.value}});
        QSet<QString> marked;
        for (const QString& item : c.group) {
            if (run.desktop.menus.isChecked(item))
                marked.insert(item);
        }
        EXPECT_EQ(marked, c.marked) << c.key << "=" << c.value;
    }
}

TEST_F(Settings, SaveWritesEveryKeyInItsOrderFromTheValuesInEffectInOneWrite)
{
    start();
    desktop.window.setLeft(7965.5f);
    desktop.text1.reportedSize = 8.25f;
    form.mnuSave_Click();
    EXPECT_EQ(desktop.settings.writeCalls, 1);
    EXPECT_EQ(desktop.settings.writes,
              (QStringList{"WindowLeft", "WindowTop", "WindowHeight", "WindowWidth", "FontSize", "Font",
                           "StayOnTop", "LinesPerPage", "WordWrapPos"}));
    EXPECT_EQ(desktop.storedSetting("WindowLeft"), QStringLiteral("7965.5"));
    EXPECT_EQ(desktop.storedSetting("WindowTop"), QStringLiteral("300"));
    EXPECT_EQ(desktop.storedSetting("FontSize"), QStringLiteral("8.25"));
    EXPECT_EQ(desktop.storedSetting("Font"), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(desktop.storedSetting("StayOnTop"), QStringLiteral("No"));
    EXPECT_EQ(desktop.storedSetting("LinesPerPage"), QStringLiteral("60"));
}

TEST_F(Settings, AStartWithoutNotesThenSaveStoresTheDefaultsThatLoadNextTime)
{
    form.Form_Load();
    form.mnuSave_Click();
    EXPECT_EQ(desktop.storedSetting("StayOnTop"), QStringLiteral("No"));
    EXPECT_EQ(desktop.storedSetting("LinesPerPage"), QStringLiteral("60"));
    EXPECT_EQ(desktop.storedSetting("WordWrapPos"), QStringLiteral("60"));
    EXPECT_EQ(desktop.storedSetting("WindowLeft"), QStringLiteral("7965"));

    fakes::Desktop next;
    next.settings.values = desktop.settings.values;
    next.writeNotes(desktop.notes());
    Form1 restarted(next.runtime());
    restarted.Form_Load();
    EXPECT_EQ(next.window.left(), 7965.0f);
    EXPECT_EQ(next.window.height(), 5055.0f);
    EXPECT_EQ(restarted.LinesPerPage(), 60);
    EXPECT_TRUE(next.menus.isChecked("mnuwrap60"));
}

// Whatever text every key holds, each value is set, each mark matches its value, and what a save
// stores converts back.
TEST(SettingsGarbage, AnyTextInEveryKeyLeavesTheValuesSetTheMarksMatchingAndASoundSave)
{
    const QString values[] = {
        QStringLiteral(""), QStringLiteral("   "), QStringLiteral("1e30"), QString(400, u'9'),
        QStringLiteral("-5000"), QStringLiteral("12.75"), QStringLiteral("1e3"), QStringLiteral("NaN"),
        QStringLiteral("inf"), QStringLiteral("-inf"), QStringLiteral("1,5"), QStringLiteral("0x10"),
        QStringLiteral("\x01\ufffd\x1b[31m\x7f"), QStringLiteral("yes"),
    };
    const char* keys[] = {"WindowTop", "WindowLeft", "WindowHeight", "WindowWidth", "FontSize",
                          "Font", "StayOnTop", "LinesPerPage", "WordWrapPos"};
    for (const QString& value : values) {
        fakes::Desktop desktop;
        Form1 form(desktop.runtime());
        desktop.writeNotes("notes\r\n");
        for (const char* key : keys)
            desktop.storeSetting(key, value);
        form.Form_Load();
        const std::string shown = value.left(20).toStdString();

        for (const float number : {desktop.window.top(), desktop.window.left(), desktop.window.height(),
                                   desktop.window.width(), desktop.text1.fontSize()})
            EXPECT_TRUE(std::isfinite(number)) << shown;
        const double size = std::floor(desktop.text1.fontSize());
        EXPECT_EQ(desktop.menus.isChecked("font8"), size == 8) << shown;
        EXPECT_EQ(desktop.menus.isChecked("font10"), size >= 9 && size <= 11) << shown;
        EXPECT_EQ(desktop.menus.isChecked("font12"), size == 12) << shown;
        EXPECT_EQ(desktop.menus.isChecked("mnuSans"), desktop.text1.fontName_ == "MS Sans Serif") << shown;
        EXPECT_FALSE(desktop.menus.isChecked("mnucourier")) << shown;
        EXPECT_EQ(desktop.menus.isChecked("mnuStayOnTop"), form.StayOnTopState() == u"Yes") << shown;
        EXPECT_EQ(form.StayOnTopState(), u"") << shown;
        for (const int lines : {60, 65, 70})
            EXPECT_EQ(desktop.menus.isChecked(QStringLiteral("mnu%1lpp").arg(lines)), form.LinesPerPage() == lines)
                << shown;
        for (const int column : {60, 65, 70, 75})
            EXPECT_EQ(desktop.menus.isChecked(QStringLiteral("mnuwrap%1").arg(column)), form.WordWrapPos() == column)
                << shown;

        form.mnuSave_Click();
        for (const char* key : {"WindowTop", "WindowLeft", "WindowHeight", "WindowWidth", "FontSize"})
            EXPECT_TRUE(platform::textToSingle(platform::qt::stdView(desktop.storedSetting(key)))) << shown << " " << key;
        for (const char* key : {"LinesPerPage", "WordWrapPos"})
            EXPECT_TRUE(platform::textToInt16(platform::qt::stdView(desktop.storedSetting(key)))) << shown << " " << key;
        EXPECT_EQ(desktop.storedSetting("Font"), value) << shown;
    }
}
