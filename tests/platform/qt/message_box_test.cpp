/*
 * Puts the real modal message box on screen and examines it from inside its own event loop.
 * Showing the box blocks the test, so whileShown first queues its work on a timer; the timer finds
 * the active dialog, runs the test's check on its child widgets and geometry, and sends Return.
 * Control comes back to the test when the box has closed, and a flag then proves that the check
 * ran.
 */
#include "platform/qt/qt_message_box.h"
#include "platform/qt/std_text.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Shows a box with the text and runs the check on it while it is up; then presses Return, which
// must close it.
void whileShown(const QString& text, const std::function<void(QDialog&)>& check)
{
    platform::qt::QtMessageBox box(nullptr);
    bool checked = false;
    // Queued before the box is shown, because show does not return until the dialog closes; the
    // zero delay lets it fire in the dialog's event loop.
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(shown);
        // Pending show and layout events are handled first, so that sizes and scroll ranges are
        // settled when the check reads them.
        QApplication::processEvents();
        check(*shown);
        checked = true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // If Return had no effect, show would go on blocking, so after a second the failure is
        // recorded and the box rejected. The dialog is the timer's context, so the timer is
        // dropped if the dialog is destroyed first.
        QTimer::singleShot(1000, shown, [shown] {
            ADD_FAILURE() << "Return did not close the box";
            shown->reject();
        });
    });
    box.show(platform::qt::toStdText(text), std::nullopt);
    EXPECT_TRUE(checked);
}

QString lines(int count, const QString& line)
{
    QStringList all;
    for (int i = 0; i < count; ++i)
        all.append(line);
    return all.join(QStringLiteral("\r\n"));
}

} // namespace

TEST(MessageBox, HasAnOkButtonOnlyNoIconAndBreaksLinesAtCrLf)
{
    whileShown(QStringLiteral("first\r\nsecond"), [](QDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("Quillet"));
        const QList<QLabel*> labels = shown.findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front()->text(), QStringLiteral("first\nsecond"));
        EXPECT_EQ(labels.front()->textFormat(), Qt::PlainText);
        EXPECT_TRUE(labels.front()->pixmap().isNull());
        const QList<QPushButton*> buttons = shown.findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 1);
        const auto* buttonBox = shown.findChild<QDialogButtonBox*>();
        ASSERT_TRUE(buttonBox);
        EXPECT_EQ(buttonBox->standardButtons(), QDialogButtonBox::Ok);
    });
}

// However long or wide its text, the box lies within the screen's available area, frame
// included, with OK on it; text that does not fit scrolls, whole.
TEST(MessageBox, FitsTheScreenAndScrollsWhatDoesNotFit)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The sentence is 40 words joined by spaces, 199 characters that can wrap at the spaces; the
    // 400 letters in a row offer no such place.
    const struct {
        const char* text;
        QString message;
        bool scrolls;
    } cases[] = {
        {"short", QStringLiteral("Saved."), false},
        {"the usage text's length", lines(24, QStringLiteral("a line of the usage text")), false},
        {"taller than the screen", lines(200, QStringLiteral("line")), true},
        {"one long sentence", lines(40, QStringLiteral("word")).replace(QStringLiteral("\r\n"), QStringLiteral(" ")), false},
        {"a line wider than the screen", QString(400, QLatin1Char('w')), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        whileShown(c.message, [&](QDialog& shown) {
            const QRect frame = shown.frameGeometry();
            EXPECT_TRUE(available.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " "
                                                   << frame.width() << "x" << frame.height();
            const auto* ok = shown.findChild<QPushButton*>();
            ASSERT_TRUE(ok);
            // The button may sit inside nested widgets, so its corner is mapped into the dialog's
            // coordinates before comparing.
            EXPECT_TRUE(shown.rect().contains(QRect(ok->mapTo(&shown, QPoint(0, 0)), ok->size())));
            EXPECT_TRUE(ok->isDefault());
            const auto* area = shown.findChild<QScrollArea*>();
            ASSERT_TRUE(area);
            // A scroll bar's maximum stays at zero while the content fits the viewport.
            const bool scrolls = area->verticalScrollBar()->maximum() > 0 || area->horizontalScrollBar()->maximum() > 0;
            EXPECT_EQ(scrolls, c.scrolls);
            EXPECT_EQ(shown.findChild<QLabel*>()->text(), QString(c.message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        });
    }
}
