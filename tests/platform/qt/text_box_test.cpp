#include "platform/qt/qt_text_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

using platform::qt::QtTextBox;

TEST(TextBox, TextComesBackExactlyAsSetWhateverTheWidgetKeepsInside)
{
    QtTextBox box(nullptr);
    const QString cases[] = {
        QStringLiteral(""),
        QStringLiteral("one\r\ntwo"),
        QStringLiteral("\r\n\r\nends with a break\r\n"),
        QStringLiteral("lone\rcarriage return\r"),
        QStringLiteral("\r\r\n\r"),
        QStringLiteral("paragraph\u2029separator and line\u2028separator"),
        QStringLiteral("frame marks \ufdd0 \ufdd1"),
        QStringLiteral("no\u00a0break, tab\t, nul \0, eof \x1a"),
        QStringLiteral("look-alikes \u240d \ufffd stay themselves"),
        QStringLiteral("mixed \r and \u2029 with \u240d\r\n"),
    };
    for (const QString& text : cases) {
        box.setText(text);
        EXPECT_EQ(box.text(), text) << text.toStdString();
    }
}

TEST(TextBox, APastedLineFeedBecomesALineBreak)
{
    QtTextBox box(nullptr);
    box.setText(QStringLiteral("one\ntwo"));
    EXPECT_EQ(box.text(), QStringLiteral("one\r\ntwo"));
}

TEST(TextBox, TypingBesideAKeptCharacterTypesOrdinaryCharacters)
{
    QtTextBox box(nullptr);
    box.setText(QStringLiteral("a\rb"));
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(2);
    box.setTextCursor(cursor);
    for (const QString& typed : {QStringLiteral("X"), QStringLiteral("\u240d")}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QApplication::sendEvent(&box, &press);
    }
    EXPECT_EQ(box.text(), QStringLiteral("a\rX\u240db"));
}

TEST(TextBox, FontNamesAreKeptAsSetAndSizesAreThoseInEffect)
{
    QtTextBox box(nullptr);
    box.setFontName(QStringLiteral("MS Sans Serif"));
    box.setFontSize(12);
    EXPECT_EQ(box.fontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_NEAR(box.fontSize(), 12, 0.5);
    box.setFontName(QStringLiteral("Courier New"));
    EXPECT_EQ(box.fontName(), QStringLiteral("Courier New"));
    EXPECT_NEAR(box.fontSize(), 12, 0.5);
}

TEST(TextBox, ASizeNoFontCanBeMadeAtLeavesTheSizeInEffect)
{
    QtTextBox box(nullptr);
    box.setFontSize(12);
    for (const float points : {0.1f, 0.0f, -8.0f, 49152.0f, 1e5f, 1e30f}) {
        box.setFontSize(points);
        EXPECT_NEAR(box.fontSize(), 12, 0.5) << points;
    }
    box.setFontSize(200);
    EXPECT_NEAR(box.fontSize(), 200, 0.5);
}
