/*
 * Runs Form1 on the real Qt main window and checks the layout, menu, shortcuts, geometry and
 * stay-on-top behaviour. The form supplies the menu design and each test hands it to buildMenuBar,
 * which must come before the window is measured, shown or sent keys. Sizes pass through the window
 * in twips while Qt's widgets use pixels, so expected pixel values go through the fixture's
 * conversion. Everything outside the window and its user32 layer comes from the fakes.
 */
#include "platform/event_delivery.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_user32.h"
#include "platform/qt/std_text.h"
#include "platform/qt/twips.h"
#include "shell/form1.h"
#include "support/fakes.h"

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using platform::qt::QtMainWindow;

namespace {

// Form1 on the real window, with the program directory and settings of the test's own.
class MainWindow : public ::testing::Test {
protected:
    // A twip is 1/1440 inch, so at 96 dots per inch a pixel is 15 twips and 3165 twips make 211
    // pixels. Taking the scale from the window keeps the tests independent of the screen's
    // resolution.
    int pixels(float twips) const { return platform::twipsToPixels(twips, platform::qt::twipsPerPixel(window)); }

    // Declared in order of dependence: delivery refers to desktop, window to delivery, and the
    // form to nearly all of them.
    fakes::Desktop desktop;
    platform::EventDelivery delivery{desktop.app, desktop.messageBox};
    QtMainWindow window{delivery};
    platform::qt::QtUser32 user32{window};
    Form1 form{{desktop.app, window, window.text1(), window, desktop.messageBox, desktop.settings, user32,
                desktop.printer, desktop.clock, desktop.clipboard, desktop.screen, desktop.textCase}};
};

// Whether the window asks to stay on top: its native window's flags once it is shown, its own
// before.
bool staysOnTop(const QWidget& window)
{
    const QWindow* native = window.windowHandle();
    // A native window can exist while the widget is still hidden, so a non-null handle alone does
    // not show that the window is on screen.
    const Qt::WindowFlags flags = native && window.isVisible() ? native->flags() : window.windowFlags();
    return flags.testFlag(Qt::WindowStaysOnTopHint);
}

// Appends one row per action as name|depth|caption|shortcut, with a submenu's rows right after the
// item that opens it. The design's entries are written in the same form, so order and nesting can
// be compared as plain strings.
void rowsOf(const QMenu& menu, int depth, QStringList& rows)
{
    for (QAction* action : menu.actions()) {
        rows.append(QStringLiteral("%1|%2|%3|%4")
                        .arg(action->objectName())
                        .arg(depth)
                        .arg(action->isSeparator() ? QStringLiteral("-") : action->text(),
                             action->shortcut().toString(QKeySequence::PortableText)));
        if (action->menu())
            rowsOf(*action->menu(), depth + 1, rows);
    }
}

} // namespace

TEST_F(MainWindow, IsBuiltAsDesigned)
{
    window.buildMenuBar(form.menuDesign());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillet"));
    // These are twips of the whole window, 690 more in height and 120 more in width than the
    // client area checked below. They must read the same before and after the window is shown.
    EXPECT_EQ(window.height(), 5055.0f);
    EXPECT_EQ(window.width(), 3285.0f);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QWidget& client = *window.centralWidget();
    EXPECT_EQ(client.size(), QSize(pixels(3165), pixels(4365)));
    EXPECT_EQ(client.mapToGlobal(QPoint(0, 0)), QPoint(pixels(7965), pixels(1125)));
    EXPECT_EQ(window.height(), 5055.0f);
    EXPECT_EQ(window.width(), 3285.0f);

    platform::qt::QtTextBox& text1 = window.text1();
    EXPECT_EQ(text1.parentWidget(), window.centralWidget());
    EXPECT_EQ(text1.pos(), QPoint(0, 0));
    EXPECT_EQ(text1.palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_EQ(text1.palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(text1.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text1.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(text1.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(text1.font(), QApplication::font());
}

TEST_F(MainWindow, TheMenuBarHoldsEveryDesignRowInOrder)
{
    const auto design = form.menuDesign();
    window.buildMenuBar(design);
    QStringList built;
    for (QAction* top : window.menuBar()->actions()) {
        // A top-level item is written with an empty shortcut field, so a design row at depth 0
        // must have none either.
        built.append(QStringLiteral("%1|0|%2|").arg(top->objectName(), top->text()));
        rowsOf(*top->menu(), 1, built);
    }
    QStringList designed;
    for (const platform::MenuEntry& entry : design)
        designed.append(QStringLiteral("%1|%2|%3|%4").arg(entry.name).arg(entry.depth).arg(entry.caption, entry.shortcut));
    EXPECT_EQ(built, designed);
    for (QAction* action : window.findChildren<QAction*>())
        EXPECT_FALSE(action->isChecked() || !action->isEnabled()) << action->objectName().toStdString();
}

TEST_F(MainWindow, GeometryInTwipsRoundTripsWithoutDrift)
{
    window.buildMenuBar(form.menuDesign());
    window.setTop(300);
    window.setLeft(1000);
    window.setHeight(4000);
    window.setWidth(3500);
    // The first reading may differ from what was set, as the window stands on whole pixels: at 15
    // twips to the pixel, 1000 becomes 990 or 1005. Setting the values just read must then change
    // nothing, or a position saved and restored again and again would creep.
    const float top = window.top(), left = window.left(), height = window.height(), width = window.width();
    EXPECT_NEAR(top, 300, 15);
    EXPECT_NEAR(left, 1000, 15);
    EXPECT_NEAR(height, 4000, 15);
    EXPECT_NEAR(width, 3500, 15);
    window.setTop(top);
    window.setLeft(left);
    window.setHeight(height);
    window.setWidth(width);
    EXPECT_EQ(std::tie(top, left, height, width),
              std::make_tuple(window.top(), window.left(), window.height(), window.width()));
}

TEST_F(MainWindow, TheResizeRuleKeepsTheTextBoxInsideTheClientAreaWithItsMargin)
{
    window.buildMenuBar(form.menuDesign());
    window.setResizeHandler([this] { form.Form_Resize(); });
    desktop.writeNotes("text\r\n");
    form.Form_Load();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const QSize size : {QSize(300, 400), QSize(500, 200), QSize(240, 600)}) {
        window.resize(size);
        // Lets the resize event reach Form_Resize before the text box is measured.
        QApplication::processEvents();
        const QSize client = window.centralWidget()->size();
        EXPECT_EQ(window.text1().size(), client - QSize(pixels(30), pixels(30))) << size.width();
    }
}

TEST_F(MainWindow, ShortcutsRunTheirMenuCommandOnceAndTheTextBoxDoesNotActOnThem)
{
    // Works on a copy of the design whose commands are replaced by counters, so that a shortcut
    // leaves the text and clipboard alone unless the text box itself acts on the key.
    std::vector<platform::MenuEntry> design = form.menuDesign();
    QMap<QString, int> clicks;
    for (platform::MenuEntry& entry : design) {
        // Tests the first character of each text, which is zero when the item has no such
        // shortcut. The item's name is captured by value because the lambda outlives this loop.
        if (*entry.shortcut || *entry.extraShortcut)
            entry.click = [&clicks, name = QString::fromLatin1(entry.name)] { ++clicks[name]; };
    }
    window.buildMenuBar(design);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    platform::qt::QtTextBox& text1 = window.text1();
    text1.setFocus();
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    const struct {
        QKeySequence key;
        const char* item;
    } cases[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_C), "mnucopy"},   {QKeySequence(Qt::CTRL | Qt::Key_X), "mnucut"},
        {QKeySequence(Qt::CTRL | Qt::Key_V), "mnupaste"},  {QKeySequence(Qt::SHIFT | Qt::Key_Delete), "mnuDelete"},
        {QKeySequence(Qt::Key_F2), "mnuSave"},             {QKeySequence(Qt::Key_F9), "mnuQuit"},
        {QKeySequence(Qt::CTRL | Qt::Key_S), "mnuSave"},
    };
    for (const auto& c : cases) {
        text1.setText(u"some text");
        // With everything selected, a cut, paste or delete by the text box would show up as
        // changed text.
        text1.selectAll();
        clicks.clear();
        QTest::keySequence(&text1, c.key);
        // Comparing the whole map catches a command that ran twice as well as a second item that
        // ran along with it. F2 and Ctrl+S must both lead to mnuSave.
        EXPECT_EQ(clicks, (QMap<QString, int>{{c.item, 1}})) << c.item;
        EXPECT_EQ(text1.text(), u"some text") << c.item;
    }
    // A copy or cut by the text box would have left "some text" here.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("pasted"));
}

TEST_F(MainWindow, CheckMarksShowOnlyOnMarkedItems)
{
    window.buildMenuBar(form.menuDesign());
    QAction* item = window.findChild<QAction*>("mnuwrap65");
    ASSERT_TRUE(item);
    window.setChecked(u"mnuwrap65", true);
    EXPECT_TRUE(item->isCheckable() && item->isChecked());
    window.setChecked(u"mnuwrap65", false);
    EXPECT_FALSE(item->isChecked());
    // Qt toggles a checkable action when it is triggered, so an unmarked item left checkable would
    // gain a mark at the next click.
    EXPECT_FALSE(item->isCheckable());
}

TEST_F(MainWindow, StayOnTopKeepsTheWindowsPlaceAndSize)
{
    window.buildMenuBar(form.menuDesign());
    // The flags 3 are Win32's SWP_NOSIZE (1) and SWP_NOMOVE (2), which make the zero position and
    // size count for nothing. This first call comes before the window is shown.
    EXPECT_TRUE(user32.SetWindowPos(window.hWnd(), platform::HWND_TOPMOST, 0, 0, 0, 0, 3));
    EXPECT_TRUE(staysOnTop(window));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect before = window.geometry();
    EXPECT_TRUE(user32.SetWindowPos(window.hWnd(), platform::HWND_NOTOPMOST, 0, 0, 0, 0, 3));
    QApplication::processEvents();
    EXPECT_FALSE(staysOnTop(window));
    // Changing a widget's window flags through Qt's setWindowFlags hides it, so visibility and
    // geometry are checked after the switch.
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), before);
    // A handle that is not this window's is refused, and so is a call whose flags ask for a move
    // and a resize.
    EXPECT_FALSE(user32.SetWindowPos(window.hWnd() + 1, platform::HWND_TOPMOST, 0, 0, 0, 0, 3));
    EXPECT_FALSE(user32.SetWindowPos(window.hWnd(), platform::HWND_TOPMOST, 10, 10, 0, 0, 0));
}
