// The Edit commands on the real text box, focus and clipboard, from their shortcuts.

#include "platform/event_delivery.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_screen.h"
#include "platform/qt/qt_user32.h"
#include "platform/qt/std_text.h"
#include "shell/form1.h"
#include "support/fakes.h"

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Joins Form1 to the real window, text box, clipboard and screen, while the message box, settings,
// printer and clock are fakes that a test can inspect.
class EditCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The shortcuts belong to the menu's actions, so the menu bar must be built before any key
        // is sent. The window must also be active, since Qt matches a window's shortcuts while
        // that window is active.
        window.buildMenuBar(form.menuDesign());
        form.Form_Load();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        text1().setFocus();
    }
    platform::qt::QtTextBox& text1() { return window.text1(); }
    // Positions are those of the Qt document, where a line break counts as one character and not
    // as the two of "\r\n". The caret ends up at end.
    void select(int start, int end)
    {
        QTextCursor cursor = text1().textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        text1().setTextCursor(cursor);
    }

    // The order of these members matters: each is built from ones above it, and they are destroyed
    // in reverse, so the form goes before the window and the window before the delivery it refers
    // to.
    fakes::Desktop desktop;
    platform::EventDelivery delivery{desktop.app, desktop.messageBox};
    platform::qt::QtMainWindow window{delivery};
    platform::qt::QtUser32 user32{window};
    platform::qt::QtClipboard clipboard;
    platform::qt::QtScreen screen;
    Form1 form{{desktop.app, window, window.text1(), window, desktop.messageBox, desktop.settings, user32,
                desktop.printer, desktop.clock, clipboard, screen, desktop.textCase}};
};

} // namespace

TEST_F(EditCommands, CutAndPasteCarryLineBreaksThroughTheSystemClipboard)
{
    text1().setText(u"one\r\ntwo\r\nthree");
    select(2, 6); // "e", the break, "tw"
    QTest::keySequence(&text1(), QKeySequence(Qt::CTRL | Qt::Key_X));
    EXPECT_EQ(text1().text(), u"ono\r\nthree");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("e\ntw"));
    select(0, 0);
    QTest::keySequence(&text1(), QKeySequence(Qt::CTRL | Qt::Key_V));
    // The clipboard held a bare "\n", as Qt programs expect, and the paste turns it back into the
    // "\r\n" that text() gives.
    EXPECT_EQ(text1().text(), u"e\r\ntwono\r\nthree");
}

TEST_F(EditCommands, CopyLeavesOnlyTheCopiedText)
{
    // The clipboard takes ownership of this object in setMimeData, so the test does not delete it.
    // Its HTML and image must both be gone after the copy.
    auto* rich = new QMimeData;
    rich->setHtml(QStringLiteral("<b>old</b>"));
    rich->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(rich);
    text1().setText(u"keep this");
    select(0, 4);
    QTest::keySequence(&text1(), QKeySequence(Qt::CTRL | Qt::Key_C));
    const QMimeData* now = QApplication::clipboard()->mimeData();
    EXPECT_EQ(now->text(), QStringLiteral("keep"));
    EXPECT_FALSE(now->hasHtml());
    EXPECT_FALSE(now->hasImage());
    EXPECT_EQ(text1().text(), u"keep this");
}

TEST_F(EditCommands, DeleteLeavesTheClipboardAndPasteInsertsOnce)
{
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    text1().setText(u"abcdef");
    select(1, 3);
    // Qt's own text boxes take Shift+Delete as Cut on several platforms, which would put "bc" on
    // the clipboard in place of "clip".
    QTest::keySequence(&text1(), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    EXPECT_EQ(text1().text(), u"adef");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clip"));
    // The caret stands after the "a". If both the menu command and the text box acted on the key,
    // "clip" would appear twice.
    QTest::keySequence(&text1(), QKeySequence(Qt::CTRL | Qt::Key_V));
    EXPECT_EQ(text1().text(), u"aclipdef");
}

TEST_F(EditCommands, SelectedKeptCharactersReachTheClipboardAsThemselves)
{
    // Qt's plain-text calls do not keep such characters: QTextDocument::toPlainText, for one,
    // turns a no-break space into an ordinary one. The box must give back both the lone CR and
    // U+00A0.
    text1().setText(u"a\rb\u00a0c");
    select(0, 5);
    EXPECT_EQ(platform::qt::toQString(text1().selText()), QStringLiteral("a\rb\u00a0c"));
    text1().setSelText(u"x\ry\r\nz");
    EXPECT_EQ(text1().text(), u"x\ry\r\nz");
}

// A tap of Alt, or a menu closed with Escape, leaves the menu bar holding the keyboard for its
// access keys; the Edit keys still work on the text box.
TEST_F(EditCommands, TheEditKeysWorkWhileTheMenuBarHoldsTheKeyboard)
{
    const struct {
        const char* how;
        std::function<void()> takeKeyboard;
    } ways[] = {
        {"a tap of Alt", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt); }},
        {"a menu closed with Escape",
         [] {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
             QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        QApplication::clipboard()->setText(QStringLiteral("clip"));
        text1().setText(u"abcdef");
        text1().setFocus();
        select(1, 3);
        way.takeKeyboard();
        ASSERT_EQ(QApplication::focusWidget(), window.menuBar());
        // Looks up the focus widget at each press, so the keys go wherever the keyboard is at that
        // moment, as a user's would.
        const auto press = [](QKeyCombination key) { QTest::keySequence(QApplication::focusWidget(), key); };
        press(Qt::CTRL | Qt::Key_C);
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("bc"));
        // The delete must leave "bc" on the clipboard, because the paste after it puts those two
        // letters back and restores "abcdef".
        press(Qt::SHIFT | Qt::Key_Delete);
        EXPECT_EQ(text1().text(), u"adef");
        press(Qt::CTRL | Qt::Key_V);
        EXPECT_EQ(text1().text(), u"abcdef");
        select(0, 1);
        press(Qt::CTRL | Qt::Key_X);
        EXPECT_EQ(text1().text(), u"bcdef");
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a"));
        // The streamed front() is evaluated when the expectation fails, which is when shown has an
        // element.
        EXPECT_TRUE(desktop.messageBox.shown.empty()) << platform::qt::toQString(desktop.messageBox.shown.front().text).toStdString();
        desktop.messageBox.shown.clear();
        // Lets the menu bar give up the keyboard before the next way of taking it is tried.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
}

// QFontInfo describes the font Qt really picked, so a substitute passes where the named font is
// not installed, provided its pitch is right. fontName() must still return the name that was set.
TEST(Fonts, CourierNewShowsInAMonospaceFaceAndSansInAProportionalOne)
{
    platform::qt::QtTextBox box(nullptr);
    box.setFontName(u"Courier New");
    EXPECT_TRUE(QFontInfo(box.font()).fixedPitch()) << QFontInfo(box.font()).family().toStdString();
    box.setFontName(u"MS Sans Serif");
    EXPECT_FALSE(QFontInfo(box.font()).fixedPitch()) << QFontInfo(box.font()).family().toStdString();
    EXPECT_EQ(box.fontName(), u"MS Sans Serif");
}
