#include "platform/qt/qt_message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

TEST(MessageBox, HasAnOkButtonOnlyNoIconAndBreaksLinesAtCrLf)
{
    platform::qt::QtMessageBox box(nullptr);
    QString title, text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::Critical;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(shown);
        title = shown->windowTitle();
        text = shown->text();
        buttons = shown->standardButtons();
        icon = shown->icon();
        shown->accept();
    });
    box.show(QStringLiteral("first\r\nsecond"), std::nullopt);
    EXPECT_EQ(title, QStringLiteral("Quillet"));
    EXPECT_EQ(text, QStringLiteral("first\nsecond"));
    EXPECT_EQ(buttons, QMessageBox::Ok);
    EXPECT_EQ(icon, QMessageBox::NoIcon);
}
