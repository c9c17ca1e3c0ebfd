#pragma once
// Moves CR LF separated text into a text document and back without changing a character.
// The document's block breaks are the text's line breaks (CR LF, or an LF from outside). Each
// other character that a document would take for a break (a lone CR, U+2028, U+2029 and the
// frame marks U+FDD0 and U+FDD1) stands in the document as a visible symbol of its own. What a
// symbol means is said by the document's characters alone, never by formats or any record
// beside them, so no selection, caret move, format change, undo or redo can change the text.
// A symbol that is in the text itself is followed by one mark (an invisible variation selector),
// and a mark that is in the text itself is two, so that a run of marks says what it means
// wherever edits join it to a symbol: an odd run after a symbol makes it stand for itself.

#include <QString>
#include <QStringView>
#include <QTextCursor>
#include <QTextDocument>
#include <string>

namespace platform::qt {

// True when the text holds a character that typing must not put into the document as it is.
bool needsStandIns(QStringView text);
// True for the invisible mark, and for a symbol that stands in for a kept character.
bool isStandInMark(QChar c);
bool isStandInSymbol(QChar c);

void setDocumentPlainText(QTextDocument& document, const QString& text);
std::u16string plainTextFromDocument(const QTextDocument& document);

// Replaces the cursor's selection, as one undo step.
void insertPlainText(QTextCursor& cursor, QStringView text);
std::u16string selectedPlainText(const QTextCursor& cursor);

} // namespace platform::qt
