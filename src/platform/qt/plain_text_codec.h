#pragma once
// Moves CR LF separated text into a text document and back without changing a character.
// A document turns CR LF, LF, a lone CR, U+2029 and the frame marks U+FDD0 and U+FDD1 into block
// breaks. Of these only CR LF and LF are line breaks here; the others stand in the document as a
// visible placeholder carrying the original character in its format, and come back as they were.

#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace platform::qt {

void setDocumentPlainText(QTextDocument& document, const QString& text);
QString plainTextFromDocument(const QTextDocument& document);

// Replaces the cursor's selection, as one undo step.
void insertPlainText(QTextCursor& cursor, const QString& text);
QString selectedPlainText(const QTextCursor& cursor);

// True for the format of a kept character, which text typed after it must not inherit.
bool marksKeptCharacter(const QTextCharFormat& format);

} // namespace platform::qt
