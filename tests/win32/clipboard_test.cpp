/*
 * Exercises the clipboard wrapper on the real system clipboard, which other programs share and
 * could change during a run. Texts set through one wrapper are read back through it, through a
 * second one or through the raw Win32 calls.
 */
#include "platform/win32/win32_clipboard.h"

#include "platform/win32/windows_api.h"

#include <gtest/gtest.h>

using platform::win32::Win32Clipboard;

TEST(Win32Clipboard, TextReadsBackAsSet)
{
    Win32Clipboard clipboard;
    const std::u16string texts[] = {
        u"one line",
        u"two\r\nlines\r\n",
        u"lone\nfeeds\rand returns",
        u"\ttab \u00e9 \u20ac \U0001F600",
        std::u16string(300000, u'q'),
    };
    for (const std::u16string& text : texts) {
        // At most 20 units label the row, so that the text of 300000 characters does not flood a
        // failure message.
        SCOPED_TRACE(std::string(text.begin(), text.begin() + std::min<std::size_t>(text.size(), 20)));
        clipboard.setText(text);
        EXPECT_EQ(clipboard.text(), text);
    }
}

// What Copy puts there, another program finds as CF_UNICODETEXT, and the other way round.
TEST(Win32Clipboard, TextIsSharedThroughTheSystemClipboard)
{
    Win32Clipboard mine;
    const Win32Clipboard other;
    mine.setText(u"from here \u2713");
    EXPECT_EQ(other.text(), u"from here \u2713");
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    const auto* raw = static_cast<const wchar_t*>(GlobalLock(GetClipboardData(CF_UNICODETEXT)));
    ASSERT_NE(raw, nullptr);
    EXPECT_STREQ(raw, L"from here \u2713");
    // The handle belongs to the clipboard, so it is unlocked but not freed.
    GlobalUnlock(GetClipboardData(CF_UNICODETEXT));
    CloseClipboard();
}

TEST(Win32Clipboard, ClearEmptiesEveryFormat)
{
    Win32Clipboard clipboard;
    clipboard.setText(u"something");
    clipboard.clear();
    EXPECT_EQ(clipboard.text(), u"");
    EXPECT_EQ(CountClipboardFormats(), 0);
}

TEST(Win32Clipboard, EmptyTextIsAnEmptyText)
{
    Win32Clipboard clipboard;
    clipboard.setText(u"");
    EXPECT_EQ(clipboard.text(), u"");
    // An empty text still leaves its format on the clipboard, whereas clear() must leave none.
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
}
