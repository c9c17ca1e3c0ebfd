/*
 * Drives a real main window and its edit control, comparing what the wrapper methods report with
 * what raw Win32 calls see. Each test gets a newly built and shown window from the fixture, so
 * text, check marks and the click count never carry over. Messages are sent with SendMessageW,
 * which returns only after the window has handled them, so results can be checked at once without
 * a message loop.
 */
#include "platform/win32/win32_application.h"
#include "platform/win32/win32_main_window.h"
#include "platform/win32/win32_message_box.h"
#include "platform/win32/win32_user32.h"

#include <gtest/gtest.h>
#include <stdexcept>

using platform::MenuEntry;
using platform::win32::Win32MainWindow;

namespace {

// A window with a small menu bar, shown, on wine_session.sh's screen of 96 dots an inch.
class Win32WindowTest : public testing::Test {
protected:
    Win32WindowTest()
    {
        window.buildMenuBar({
            {"mnuoptions", "&Options", "", 0, {}},
            {"font8", "8 pt", "", 1, [this] { ++clicks; }},
            {"fence4", "-", "", 1, {}},
            {"mnuStayOnTop", "Stay on top", "F5", 1, [this] { ++clicks; }, "Ctrl+T"},
        });
        window.show(SW_SHOWNORMAL);
    }

    HWND edit() { return window.text1().handle(); }

    // Construction follows this order and destruction reverses it: app and messageBox exist before
    // delivery takes them, delivery before window, and clicks outlives the menu lambdas that
    // increment it.
    int clicks = 0;
    platform::win32::Win32Application app;
    platform::win32::Win32MessageBox messageBox;
    platform::EventDelivery delivery{app, messageBox};
    Win32MainWindow window{delivery};
};

std::u16string manyLines(int count)
{
    // Each line is 59 characters plus CR LF, so 2000 lines make 122,000 code units, more than a
    // 16-bit length can hold.
    std::u16string text;
    for (int line = 0; line < count; ++line)
        text += u"a line of sixty characters, give or take a few of them ....\r\n";
    return text;
}

} // namespace

TEST_F(Win32WindowTest, Text1IsAWrappingEditControlWithNoLimit)
{
    const LONG style = GetWindowLongW(edit(), GWL_STYLE);
    EXPECT_TRUE(style & ES_MULTILINE);
    EXPECT_TRUE(style & WS_VSCROLL);
    EXPECT_FALSE(style & WS_HSCROLL);
    EXPECT_FALSE(style & ES_AUTOHSCROLL) << "lines would scroll instead of wrapping";
    // 0x7FFFFFFE is the most a multiline edit control accepts.
    EXPECT_GE(SendMessageW(edit(), EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE);
    EXPECT_EQ(GetFocus(), edit());
}

TEST_F(Win32WindowTest, Text1IsLightGreyWithBlackText)
{
    HDC dc = GetDC(edit());
    // One message yields all three colours: the handler returns the background brush and sets the
    // text and background colours on the dc passed in, so the dc must stay held until both are
    // read.
    const auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(window.handle(), WM_CTLCOLOREDIT, WPARAM(dc), LPARAM(edit())));
    LOGBRUSH fill{};
    GetObjectW(brush, sizeof fill, &fill);
    EXPECT_EQ(fill.lbColor, RGB(192, 192, 192));
    EXPECT_EQ(GetBkColor(dc), RGB(192, 192, 192));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    ReleaseDC(edit(), dc);
}

TEST_F(Win32WindowTest, TextGoesInAndOutAsItIs)
{
    auto& text1 = window.text1();
    // The emoji takes two UTF-16 units, a surrogate pair that must survive intact.
    const std::u16string texts[] = {u"", u"one\r\ntwo\r\n", u"tab\there", u"\u00e9\u20ac\U0001F600",
                                    manyLines(2000)};
    for (const std::u16string& text : texts) {
        SCOPED_TRACE(text.size());
        text1.setText(text);
        EXPECT_EQ(text1.text(), text);
    }
    text1.setText(u"first second third");
    // The end is exclusive: "first " fills 0 to 5, so 6 to 12 selects "second". Replacing it
    // leaves an empty selection.
    SendMessageW(edit(), EM_SETSEL, 6, 12);
    EXPECT_EQ(text1.selText(), u"second");
    text1.setSelText(u"2nd");
    EXPECT_EQ(text1.text(), u"first 2nd third");
    EXPECT_EQ(text1.selText(), u"");
}

TEST_F(Win32WindowTest, GeometryIsTheOuterFrameInTwips)
{
    window.setLeft(1500);
    window.setTop(1200);
    window.setWidth(4500);
    window.setHeight(6000);
    EXPECT_EQ(window.left(), 1500);
    EXPECT_EQ(window.top(), 1200);
    EXPECT_EQ(window.width(), 4500);
    EXPECT_EQ(window.height(), 6000);
    RECT frame{};
    GetWindowRect(window.handle(), &frame);
    // At 96 dots an inch a pixel is 1440 / 96 = 15 twips, so 4500 becomes 300 and 6000 becomes
    // 400. Multiples of 15 read back without rounding.
    EXPECT_EQ(frame.right - frame.left, 300);
    EXPECT_EQ(frame.bottom - frame.top, 400);

    window.text1().setWidth(3000);
    window.text1().setHeight(4500);
    EXPECT_EQ(window.text1().width(), 3000);
    EXPECT_EQ(window.text1().height(), 4500);
}

TEST_F(Win32WindowTest, FontReadsBackAsInEffect)
{
    auto& text1 = window.text1();
    text1.setFontName(u"Courier New");
    text1.setFontSize(12);
    // 12 points are exactly 16 pixels, so nothing is lost; 13 pixels read back as 13 * 72 / 96 =
    // 9.75.
    EXPECT_EQ(text1.fontSize(), 12);
    text1.setFontSize(10);
    // 10 points are 13.33 pixels; the font has 13.
    EXPECT_NEAR(text1.fontSize(), 9.75f, 0.01f);
    // Windows may substitute another face when the requested one is absent, so the exact name is
    // not compared.
    EXPECT_FALSE(text1.fontName().empty());
}

TEST_F(Win32WindowTest, CheckMarksByItemName)
{
    EXPECT_FALSE(window.checked(u"font8"));
    window.setChecked(u"font8", true);
    EXPECT_TRUE(window.checked(u"font8"));
    EXPECT_FALSE(window.checked(u"mnuStayOnTop"));
    window.setChecked(u"font8", false);
    EXPECT_FALSE(window.checked(u"font8"));
    // An unknown name throws rather than being ignored.
    EXPECT_THROW(window.setChecked(u"mnuNoSuchItem", true), std::logic_error);
}

TEST_F(Win32WindowTest, MenuCommandRunsItsClick)
{
    HMENU options = GetSubMenu(GetMenu(window.handle()), 0);
    ASSERT_NE(options, nullptr);
    // Position 2 is "Stay on top", since the separator counts as position 1. A high word of 1
    // marks the command as coming from an accelerator.
    SendMessageW(window.handle(), WM_COMMAND, MAKEWPARAM(GetMenuItemID(options, 2), 1), 0);
    EXPECT_EQ(clicks, 1);
    wchar_t caption[64] = {};
    GetMenuStringW(options, 2, caption, 64, MF_BYPOSITION);
    EXPECT_STREQ(caption, L"Stay on top\tF5");
}

// As the program calls it: SWP_NOMOVE | SWP_NOSIZE, so position and size stay.
TEST_F(Win32WindowTest, StayOnTopKeepsPositionAndSize)
{
    window.setLeft(1500);
    window.setTop(1200);
    RECT before{};
    GetWindowRect(window.handle(), &before);
    platform::win32::Win32User32 user32;
    struct Row {
        platform::WindowHandle insertAfter;
        bool topmost;
    };
    // -1 is HWND_TOPMOST and -2 HWND_NOTOPMOST; the third row shows the style can be set again
    // after being cleared.
    for (const Row row : {Row{-1, true}, Row{-2, false}, Row{-1, true}}) {
        SCOPED_TRACE(row.insertAfter);
        EXPECT_TRUE(user32.SetWindowPos(window.hWnd(), row.insertAfter, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
        EXPECT_EQ((GetWindowLongW(window.handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, row.topmost);
        RECT after{};
        GetWindowRect(window.handle(), &after);
        EXPECT_TRUE(EqualRect(&before, &after));
    }
}
