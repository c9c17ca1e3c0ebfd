#include "platform/qt/qt_text_box.h"

#include "platform/qt/plain_text_codec.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/std_text.h"
#include "platform/qt/twips.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <memory>

namespace platform::qt {
namespace {

// Enter, with or without Shift or Ctrl, on either Enter key.
bool isLineBreakKey(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (modifiers & ~(Qt::ShiftModifier | Qt::ControlModifier)) == Qt::NoModifier;
}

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
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &QtTextBox::keepCaretOffMarks);
}

// A run of marks belongs to the character before it. The toolkit's own moves never stop inside
// one, but an undo may put the caret there, where typing would join the typed text to the run.
void QtTextBox::keepCaretOffMarks()
{
    const QTextDocument& doc = *document();
    const auto afterRun = [&doc](int position) {
        if (position > 0)
            while (isStandInMark(doc.characterAt(position)))
                ++position;
        return position;
    };
    QTextCursor cursor = textCursor();
    const int anchor = afterRun(cursor.anchor());
    const int position = afterRun(cursor.position());
    if (anchor == cursor.anchor() && position == cursor.position())
        return;
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

std::u16string QtTextBox::text() const
{
    return plainTextFromDocument(*document());
}

void QtTextBox::setText(std::u16string_view text)
{
    QTextDocument& doc = *document();
    if (doc.isEmpty() && !doc.isUndoAvailable()) {
        setDocumentPlainText(doc, wrapped(text));
    } else {
        QTextCursor all(&doc);
        all.select(QTextCursor::Document);
        platform::qt::insertPlainText(all, qtView(text));
    }
    setTextCursor(QTextCursor(&doc));
}

std::u16string QtTextBox::fontName() const
{
    return toStdText(font().family());
}

void QtTextBox::setFontName(const std::u16string& name)
{
    QFont changed = font();
    changed.setFamily(toQString(name));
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

std::u16string QtTextBox::selText() const
{
    return selectedPlainText(textCursor());
}

void QtTextBox::setSelText(const std::u16string& text)
{
    QTextCursor cursor = textCursor();
    platform::qt::insertPlainText(cursor, qtView(text));
    setTextCursor(cursor);
}

bool QtTextBox::belongsToMenu(const QKeyEvent& key) const
{
    const QKeySequence pressed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    return menuShortcuts_.contains(pressed);
}

// The box's own keys for the clipboard (Ctrl+Insert, Shift+Insert and the like) run the Edit
// commands, as the menu's shortcuts do.
bool QtTextBox::runEditCommand(const QKeyEvent& key)
{
    const std::pair<QKeySequence::StandardKey, QAction*> keys[] = {
        {QKeySequence::Copy, editCommands_.copy},
        {QKeySequence::Cut, editCommands_.cut},
        {QKeySequence::Paste, editCommands_.paste},
    };
    for (const auto& [standard, command] : keys) {
        if (command && key.matches(standard)) {
            command->trigger();
            return true;
        }
    }
    return false;
}

// Backspace and Delete take one character of the text, never one half of a symbol and its
// invisible marks: the toolkit would take a single mark back, or a character with all the
// marks after it forward.
bool QtTextBox::deleteMarkedCharacter(const QKeyEvent& key)
{
    const bool plain = !(key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    const bool back = key.key() == Qt::Key_Backspace;
    QTextCursor cursor = textCursor();
    if (!plain || (!back && key.key() != Qt::Key_Delete) || cursor.hasSelection())
        return false;
    const QTextDocument& doc = *document();
    const int position = cursor.position();
    if (back) {
        int runStart = position;
        while (runStart > 0 && isStandInMark(doc.characterAt(runStart - 1)))
            --runStart;
        const int marks = position - runStart;
        if (marks == 0)
            return false;
        cursor.setPosition(marks >= 2 ? position - 2 : std::max(0, runStart - 1), QTextCursor::KeepAnchor);
    } else {
        const bool atMarks = isStandInMark(doc.characterAt(position));
        if (!atMarks && !isStandInMark(doc.characterAt(position + 1)))
            return false;
        int runEnd = atMarks ? position : position + 1;
        while (isStandInMark(doc.characterAt(runEnd)))
            ++runEnd;
        const int marks = runEnd - position - (atMarks ? 0 : 1);
        const bool ownMark = isStandInSymbol(doc.characterAt(position)) && marks % 2 == 1;
        cursor.setPosition(atMarks ? position + std::min(2, marks) : position + 1 + (ownMark ? 1 : 0),
                           QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
    setTextCursor(cursor);
    return true;
}

void QtTextBox::insertTyped(const QString& text)
{
    QTextCursor cursor = textCursor();
    platform::qt::insertPlainText(cursor, text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

// Shift+Enter and Ctrl+Enter break the line as Enter does: the toolkit's line separator is no
// line break to the notes file. Ctrl+Y redoes, as users of other editors expect.
void QtTextBox::keyPressEvent(QKeyEvent* event)
{
    if (isLineBreakKey(*event)) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QPlainTextEdit::keyPressEvent(&enter);
    } else if (event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
        redo();
    } else if (!event->text().isEmpty() && event->text().front().isPrint() && needsStandIns(event->text())) {
        insertTyped(event->text());
    } else if (!runEditCommand(*event) && !deleteMarkedCharacter(*event)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    event->accept();
}

void QtTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (!needsStandIns(event->commitString())) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&rest);
    insertTyped(event->commitString());
    event->accept();
}

// The toolkit's menu, with its Cut, Copy, Paste and Delete running the Edit commands.
void QtTextBox::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    const std::pair<const char*, QAction*> commands[] = {
        {"edit-copy", editCommands_.copy},
        {"edit-cut", editCommands_.cut},
        {"edit-paste", editCommands_.paste},
        {"edit-delete", editCommands_.remove},
    };
    QHash<QAction*, QAction*> runs;
    for (QAction* item : menu->actions()) {
        for (const auto& [name, command] : commands) {
            if (command && item->objectName() == QLatin1String(name)) {
                QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
                runs.insert(item, command);
            }
        }
    }
    // The command runs once the menu is gone, with the box holding the focus again.
    QAction* chosen = menu->exec(event->globalPos());
    if (QAction* command = runs.value(chosen))
        command->trigger();
}

QMimeData* QtTextBox::createMimeDataFromSelection() const
{
    return plainTextMimeData(toQString(selectedPlainText(textCursor())));
}

void QtTextBox::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText())
        insertTyped(source->text());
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
