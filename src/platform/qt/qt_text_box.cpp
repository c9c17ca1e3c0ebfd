#include "platform/qt/qt_text_box.h"

#include "platform/qt/plain_text_codec.h"
#include "platform/qt/twips.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QScrollBar>

namespace platform::qt {
namespace {

// Tab stops every eight average characters of the font, as the printed lines have them.
qreal tabStopFor(const QFont& font)
{
    return 8 * QFontMetricsF(font).averageCharWidth();
}

} // namespace

QtTextBox::QtTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("Text1"));
    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor(192, 192, 192));
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabStopDistance(tabStopFor(font()));
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (marksKeptCharacter(currentCharFormat()))
            setCurrentCharFormat(QTextCharFormat());
    });
}

QString QtTextBox::text() const
{
    return plainTextFromDocument(*document());
}

void QtTextBox::setText(const QString& text)
{
    setDocumentPlainText(*document(), text);
}

QString QtTextBox::fontName() const
{
    return font().family();
}

void QtTextBox::setFontName(const QString& name)
{
    QFont changed = font();
    changed.setFamily(name);
    setFont(changed);
}

float QtTextBox::fontSize() const
{
    return float(QFontInfo(font()).pointSizeF());
}

void QtTextBox::setFontSize(float points)
{
    QFont changed = font();
    if (points > 0)
        changed.setPointSizeF(points);
    // A size the font system cannot make (below a pixel, or above 65535 pixels) would show the
    // text as boxes and report a negative size, which a save would store.
    if (QFontInfo(changed).pixelSize() < 1)
        return;
    setFont(changed);
}

float QtTextBox::height() const
{
    return pixelsToTwips(QWidget::height(), twipsPerPixel(*this));
}

float QtTextBox::width() const
{
    return pixelsToTwips(QWidget::width(), twipsPerPixel(*this));
}

void QtTextBox::setHeight(float twips)
{
    resize(QWidget::width(), std::max(0, twipsToPixels(twips, twipsPerPixel(*this))));
}

void QtTextBox::setWidth(float twips)
{
    resize(std::max(0, twipsToPixels(twips, twipsPerPixel(*this))), QWidget::height());
}

QString QtTextBox::selText() const
{
    return selectedPlainText(textCursor());
}

void QtTextBox::setSelText(const QString& text)
{
    QTextCursor cursor = textCursor();
    platform::qt::insertPlainText(cursor, text);
    setTextCursor(cursor);
}

bool QtTextBox::belongsToMenu(const QKeyEvent& key) const
{
    const QKeySequence pressed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    return menuShortcuts_.contains(pressed);
}

// The text widget claims the standard editing keys for itself; leaving the override unaccepted
// lets the menu's shortcut run instead, once, and the widget never sees the key.
bool QtTextBox::event(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        setTabStopDistance(tabStopFor(font()));
    if (event->type() == QEvent::ShortcutOverride && belongsToMenu(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QPlainTextEdit::event(event);
}

} // namespace platform::qt
