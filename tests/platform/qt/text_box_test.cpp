/*
 * Drives the text box through its own functions and through key and mouse events, and compares its
 * text with what a plain string would hold. Texts go in by setText, setSelText or typing and come
 * back by text(), and must match to the character although the document inside keeps some of them
 * in another form. ShownBox supplies a visible, focused box and turns caret positions into offsets
 * in the text, as the two differ. The random test builds on that: it repeats each edit on a model
 * string and compares after it.
 */
#include "platform/qt/plain_text_codec.h"
#include "platform/qt/qt_text_box.h"
#include "platform/qt/std_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <random>

using platform::qt::QtTextBox;

namespace {

// A text in failures, with every character outside printable ASCII as its code.
std::string escaped(const QString& text)
{
    // Works on UTF-16 units, so a carriage return shows as <d> and a line separator as <2028>.
    // Failures then tell apart characters that look alike or do not show at all.
    std::string out;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            out += char(c.unicode());
        else
            out += "<" + QString::number(c.unicode(), 16).toStdString() + ">";
    }
    return out;
}

// The characters a document would take for breaks, their stand-ins taken for themselves, and
// ordinary ones.
const QString pieces[] = {
    QStringLiteral("a"),      QStringLiteral("b c"),    QStringLiteral("\u00e4"), QStringLiteral("\r\n"),
    QStringLiteral("\r"),     QStringLiteral("\u2028"), QStringLiteral("\u2029"), QStringLiteral("\ufdd0"),
    QStringLiteral("\ufdd1"), QStringLiteral("\u21b5"), QStringLiteral("\u23ce"), QStringLiteral("\u204b"),
    QStringLiteral("\u2327"), QStringLiteral("\u2e2e"), QStringLiteral("\ufe00"),
};

// A box on screen, as the keys and the mouse need it.
struct ShownBox {
    ShownBox()
    {
        // Small enough for longer texts to overflow the view, which gives the scroll bar and the
        // page keys something to do.
        box.resize(160, 120);
        box.show();
        // The wait comes before setFocus, so that focus goes to a window already on screen. EXPECT
        // is used because googletest's ASSERT macros cannot stand in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
        box.setFocus();
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
    {
        // sendEvent returns after the box has handled the key, so the caller can check the text at
        // once. The text argument is what the key types, and stays empty for keys that only move.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&box, &event);
    }
    // Where the selection lies in the text, as offsets from its start.
    std::pair<qsizetype, qsizetype> selection() const
    {
        const QTextCursor caret = box.textCursor();
        return {offsetOf(caret.selectionStart()), offsetOf(caret.selectionEnd())};
    }
    qsizetype offsetOf(int position) const
    {
        // A new cursor has its anchor at 0, so moving it with KeepAnchor selects all that lies
        // before the position, and the length of that as plain text is the offset. A paragraph
        // break is one position but two characters: in "a\r\nb" the caret before b is at position
        // 2 and offset 3.
        QTextCursor before(box.document());
        before.setPosition(position, QTextCursor::KeepAnchor);
        return platform::qt::selectedPlainText(before).size();
    }
    QtTextBox box;
};

} // namespace

TEST(TextBox, TextComesBackExactlyAsSetWhateverTheWidgetKeepsInside)
{
    QtTextBox box(nullptr);
    // QStringLiteral takes its length from the literal, so the row with \0 goes on past the nul
    // and checks that nothing is cut off there.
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
        QStringLiteral("stand-ins as themselves \u21b5\u23ce\u204b\u2327\u2e2e\r\n\u21b5"),
        QStringLiteral("marks \ufe00 after \r\ufe00 kept, \u21b5\ufe00\ufe00 and \ufe00\ufe00 alone"),
    };
    // One box takes all the rows in turn, so a text must also replace the one before it without
    // leaving anything behind.
    for (const QString& text : cases) {
        box.setText(platform::qt::stdView(text));
        EXPECT_EQ(platform::qt::toQString(box.text()), text) << text.toStdString();
    }
}

TEST(TextBox, APastedLineFeedBecomesALineBreak)
{
    QtTextBox box(nullptr);
    // A lone \n is not given back as set, so the texts that other tests compare exactly hold none
    // outside \r\n.
    box.setText(u"one\ntwo");
    EXPECT_EQ(box.text(), u"one\r\ntwo");
}

TEST(TextBox, TypingBesideAKeptCharacterTypesOrdinaryCharacters)
{
    QtTextBox box(nullptr);
    box.setText(u"a\rb");
    QTextCursor cursor = box.textCursor();
    // Between the kept \r and the b. What is typed here must read back as itself, neither taken
    // for a kept character nor changing the \r beside it.
    cursor.setPosition(2);
    box.setTextCursor(cursor);
    const QString typed[] = {QStringLiteral("X"), QStringLiteral("\u21b5"), QStringLiteral("\u240d"), QStringLiteral("\u204b")};
    for (const QString& text : typed) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(&box, &press);
    }
    EXPECT_EQ(box.text(), u"a\rX\u21b5\u240d\u204bb");
}

TEST(TextBox, NoCaretMoveSelectionOrScrollChangesTheText)
{
    // Holds \r directly before \r\n, so a kept carriage return sits at the very end of a line,
    // where Shift+End and Right have to pass it.
    const QString text = QStringLiteral("Einkauf: K\u00e4se\r\r\nTermin: Gr\u00fc\u00dfe\r\r\nline\u2028sep\u2029par\ufdd0\ufdd1 \u21b5\ufe00\r\n");
    const struct {
        const char* name;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
    } cases[] = {
        {"select all, then top", {{Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier}, {Qt::Key_Home, Qt::ControlModifier}}},
        {"Shift+End on each line", {{Qt::Key_End, Qt::ShiftModifier}, {Qt::Key_Down, Qt::NoModifier}, {Qt::Key_End, Qt::ShiftModifier}, {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_End, Qt::ShiftModifier}}},
        {"Ctrl+A, then Shift+Left", {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Up, Qt::NoModifier}}},
        {"word by word", {{Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier}, {Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier}, {Qt::Key_PageDown, Qt::ShiftModifier}, {Qt::Key_PageUp, Qt::NoModifier}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new box per row, so no selection or scroll position carries over from the row before.
        ShownBox shown;
        shown.box.setText(platform::qt::stdView(text));
        shown.press(Qt::Key_Home, Qt::ControlModifier);
        for (const auto& [key, modifiers] : c.keys) {
            shown.press(key, modifiers);
            EXPECT_EQ(escaped(platform::qt::toQString(shown.box.text())), escaped(text));
        }
        shown.box.verticalScrollBar()->setValue(shown.box.verticalScrollBar()->maximum());
        EXPECT_EQ(escaped(platform::qt::toQString(shown.box.text())), escaped(text));
        // selText must agree with the caret whether or not the last keys left a selection.
        EXPECT_EQ(shown.box.selText().empty(), !shown.box.textCursor().hasSelection());
    }
}

// Random caret moves, clicks, selections, typing, deletes, pastes, undo and redo on the real
// box, each step checked against what it does to the text as a plain string.
TEST(TextBox, OnlyEditsChangeTheTextAndUndoAndRedoGiveBackEarlierTexts)
{
    // The seed alone settles the run, so the seed and step in a failure's trace are enough to
    // repeat it.
    for (unsigned seed = 1; seed <= 50; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        // Gives 0 to n - 1, so n must be at least 1. That is why the scroll bar's maximum, which
        // may be 0, gets 1 added before it is passed in.
        auto pick = [&random](auto n) { return std::uniform_int_distribution<qsizetype>(0, qsizetype(n) - 1)(random); };
        auto somePieces = [&](int most) {
            QString text;
            // The count is drawn once, from 0 to most - 1: somePieces(4) gives three pieces at
            // most, and may give an empty text.
            for (qsizetype n = pick(most); n > 0; --n)
                text += pieces[pick(std::size(pieces))];
            return text;
        };
        ShownBox shown;
        QtTextBox& box = shown.box;
        QString model = somePieces(40);
        box.setText(platform::qt::stdView(model));
        // Holds the starting text and each text an edit has led to. It is what an undo is checked
        // against.
        QStringList seen{model};
        QStringList undone; // texts that redo brings back, latest last
        const int moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
                             Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
        for (int step = 0; step < 600; ++step) {
            // Read before the action, because the action moves the caret and the model has to be
            // changed where the selection was.
            const auto [start, end] = shown.selection();
            const QString before = model;
            const qsizetype action = pick(9);
            // With no selection start equals end, so nothing is removed and this is a plain
            // insertion at the caret.
            auto replaceSelection = [&, start = start, end = end](const QString& with) {
                model.replace(start, end - start, with);
            };
            SCOPED_TRACE(QStringLiteral("step %1, action %2, selection %3..%4, caret %5")
                             .arg(step).arg(action).arg(start).arg(end).arg(box.textCursor().position()).toStdString() + escaped(box.document()->toRawText()));
            if (action <= 1) {
                const Qt::KeyboardModifiers modifiers = (pick(2) ? Qt::ShiftModifier : Qt::NoModifier) |
                                                        (pick(3) == 0 ? Qt::ControlModifier : Qt::NoModifier);
                shown.press(moves[pick(std::size(moves))], modifiers);
            } else if (action == 2) {
                const QPoint at(int(pick(box.viewport()->width())), int(pick(box.viewport()->height())));
                QTest::mouseClick(box.viewport(), Qt::LeftButton, pick(2) ? Qt::ShiftModifier : Qt::NoModifier, at);
                box.verticalScrollBar()->setValue(int(pick(box.verticalScrollBar()->maximum() + 1)));
            } else if (action == 3) {
                // The first character only: "b c" types b, while "\r\n" gives \r, which is not
                // printable. Then no key is pressed and the text must simply stay as it was.
                const QString typed = pieces[pick(std::size(pieces))].left(1);
                if (typed.front().isPrint()) {
                    shown.press(Qt::Key_unknown, Qt::NoModifier, typed);
                    replaceSelection(typed);
                }
            } else if (action == 4) {
                const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                                           Qt::KeypadModifier | Qt::ShiftModifier};
                const Qt::KeyboardModifiers with = modifiers[pick(std::size(modifiers))];
                shown.press(with & Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return, with, QStringLiteral("\r"));
                replaceSelection(QStringLiteral("\r\n"));
            } else if (action == 5) {
                const bool back = pick(2);
                shown.press(back ? Qt::Key_Backspace : Qt::Key_Delete);
                // A selection goes whole with either key. Otherwise \r\n counts as one: in
                // "a\r\nb", Backspace at offset 3 finds the pair at 1 and removes two characters,
                // whereas a lone \r goes by itself. At offset 1, mid(-1, 2) yields just one
                // character, so no pair is found. Backspace at the start and Delete at the end
                // change nothing.
                if (start != end)
                    replaceSelection(QString());
                else if (back && start > 0)
                    model.remove(start - (model.mid(start - 2, 2) == QLatin1String("\r\n") ? 2 : 1), model.mid(start - 2, 2) == QLatin1String("\r\n") ? 2 : 1);
                else if (!back)
                    model.remove(start, model.mid(start, 2) == QLatin1String("\r\n") ? 2 : 1);
            } else if (action == 6) {
                const QString pasted = somePieces(4);
                box.setSelText(platform::qt::toStdText(pasted));
                replaceSelection(pasted);
            } else if (action == 7) {
                // Asked before the key is pressed, since the undo itself changes the answer.
                const bool could = box.document()->isUndoAvailable();
                shown.press(Qt::Key_Z, Qt::ControlModifier);
                // One undo may take back several typed characters together, so the model cannot
                // foretell the result. It is read from the box and must be a text seen before.
                model = platform::qt::toQString(box.text());
                if (could) {
                    undone.append(before);
                    EXPECT_TRUE(seen.contains(model)) << "undo gave a text never seen";
                }
                // Skips the end of the loop, which would take the changed text for an edit and
                // clear undone.
                continue;
            } else {
                const bool could = box.document()->isRedoAvailable();
                if (pick(2))
                    shown.press(Qt::Key_Y, Qt::ControlModifier);
                else
                    shown.press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                // Both conditions count. Pasting "a" over a selected "a" makes the document forget
                // its redo steps but leaves the model equal to before, so undone keeps entries
                // that can no longer be reached.
                if (could && !undone.isEmpty())
                    model = undone.takeLast();
                ASSERT_EQ(escaped(platform::qt::toQString(box.text())), escaped(model)) << "redo";
                continue;
            }
            // ASSERT rather than EXPECT: once box and model differ, the later steps would only
            // repeat the same failure.
            ASSERT_EQ(escaped(platform::qt::toQString(box.text())), escaped(model)) << escaped(box.document()->toRawText());
            if (model != before) {
                // A real edit ends the chance to redo, so the texts kept for it go too.
                undone.clear();
                seen.append(model);
            }
        }
    }
}

TEST(TextBox, EveryEnterKeyBreaksTheLineAsEnterDoes)
{
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier},
        {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier},
        {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier},
        {"Shift+keypad Enter", Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier},
        {"Ctrl+Shift+Enter", Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShownBox shown;
        shown.box.setText(u"ab");
        // textCursor() gives a copy, so moving it does nothing to the box until setTextCursor
        // hands it back.
        QTextCursor middle = shown.box.textCursor();
        middle.setPosition(1);
        shown.box.setTextCursor(middle);
        shown.press(c.key, c.modifiers, QStringLiteral("\r"));
        EXPECT_EQ(shown.box.text(), u"a\r\nb");
    }
}

TEST(TextBox, ReplacingTheTextIsOneUndoStepAndPutsTheCaretAtTheTop)
{
    ShownBox shown;
    QtTextBox& box = shown.box;
    box.setText(u"first\r\nload");
    EXPECT_EQ(box.textCursor().position(), 0);
    EXPECT_FALSE(box.document()->isUndoAvailable()) << "the first load is no edit to take back";
    // Moves the caret off the top and makes one edit, so that the next setText has both a caret to
    // reset and a history to keep.
    shown.press(Qt::Key_End, Qt::ControlModifier);
    shown.press(Qt::Key_unknown, Qt::NoModifier, QStringLiteral("!"));
    box.setText(u"reverted\r\ntext");
    EXPECT_EQ(box.textCursor().position(), 0);
    EXPECT_FALSE(box.textCursor().hasSelection());
    // A single undo must lead back to the edited text. Were the replacement stored as a removal
    // and an insertion, this would stop at an empty box.
    shown.press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.text(), u"first\r\nload!");
    shown.press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(box.text(), u"reverted\r\ntext");
}

TEST(TextBox, FontNamesAreKeptAsSetAndSizesAreThoseInEffect)
{
    QtTextBox box(nullptr);
    // The name must come back as given even where no such font is installed and another is drawn
    // in its place.
    box.setFontName(u"MS Sans Serif");
    box.setFontSize(12);
    EXPECT_EQ(box.fontName(), u"MS Sans Serif");
    EXPECT_NEAR(box.fontSize(), 12, 0.5);
    box.setFontName(u"Courier New");
    EXPECT_EQ(box.fontName(), u"Courier New");
    // The size set before the name changed still holds, so setting a name must not reset it.
    EXPECT_NEAR(box.fontSize(), 12, 0.5);
}

TEST(TextBox, ASizeNoFontCanBeMadeAtLeavesTheSizeInEffect)
{
    QtTextBox box(nullptr);
    box.setFontSize(12);
    for (const float points : {0.1f, 0.0f, -8.0f, 49152.0f, 1e5f, 1e30f}) {
        // The size is not put back to 12 between rounds, so each refusal must leave the earlier
        // value alone.
        box.setFontSize(points);
        EXPECT_NEAR(box.fontSize(), 12, 0.5) << points;
    }
    // A large size within range is still taken, so the refusals above neither set the limit too
    // low nor blocked later changes.
    box.setFontSize(200);
    EXPECT_NEAR(box.fontSize(), 200, 0.5);
}
