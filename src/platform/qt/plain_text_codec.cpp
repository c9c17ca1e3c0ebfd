#include "platform/qt/plain_text_codec.h"

#include <QTextBlock>

namespace platform::qt {
namespace {

constexpr int originalCharacter = QTextFormat::UserProperty + 1;
constexpr char16_t carriageReturnSymbol = 0x240d; // the control picture for CR
constexpr char16_t replacementCharacter = 0xfffd;

bool becomesBlockBreak(QStringView text, qsizetype i)
{
    const char16_t c = text[i].unicode();
    if (c == u'\r')
        return i + 1 == text.size() || text[i + 1] != QLatin1Char('\n');
    return c == QChar::ParagraphSeparator || c == 0xfdd0 || c == 0xfdd1;
}

char16_t placeholderFor(char16_t c)
{
    return c == u'\r' ? carriageReturnSymbol : replacementCharacter;
}

QList<qsizetype> keptCharacters(const QString& text)
{
    QList<qsizetype> kept;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (becomesBlockBreak(text, i))
            kept.append(i);
    }
    return kept;
}

QString withPlaceholders(QString text, const QList<qsizetype>& kept)
{
    for (const qsizetype i : kept)
        text[i] = QChar(placeholderFor(text[i].unicode()));
    return text;
}

// Gives each placeholder inserted at start its original character. Document positions count a
// CR LF pair as one break.
void markKept(QTextCursor& cursor, int start, const QString& text, const QList<qsizetype>& kept)
{
    qsizetype crlfBefore = 0;
    qsizetype scanned = 0;
    for (const qsizetype i : kept) {
        crlfBefore += QStringView(text).sliced(scanned, i - scanned).count(u"\r\n");
        scanned = i;
        const int position = start + int(i - crlfBefore);
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setProperty(originalCharacter, int(text[i].unicode()));
        cursor.mergeCharFormat(format);
    }
}

// The original character behind a placeholder at position, or 0 for an ordinary character.
char16_t originalAt(const QTextDocument& document, int position)
{
    const QTextBlock block = document.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (position >= fragment.position() && position < fragment.position() + fragment.length())
            return char16_t(fragment.charFormat().intProperty(originalCharacter));
    }
    return 0;
}

// Raw document text from firstPosition on, with block breaks as CR LF and kept characters restored.
QString plainTextFromRaw(const QTextDocument& document, QString raw, int firstPosition)
{
    if (!raw.contains(QChar(carriageReturnSymbol)) && !raw.contains(QChar(replacementCharacter)))
        return raw.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    QString text;
    text.reserve(raw.size() + raw.count(QChar::ParagraphSeparator));
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char16_t c = raw[i].unicode();
        if (c == QChar::ParagraphSeparator) {
            text += QLatin1String("\r\n");
            continue;
        }
        const bool placeholder = c == carriageReturnSymbol || c == replacementCharacter;
        const char16_t original = placeholder ? originalAt(document, firstPosition + int(i)) : 0;
        text += QChar(original != 0 && placeholderFor(original) == c ? original : c);
    }
    return text;
}

} // namespace

void setDocumentPlainText(QTextDocument& document, const QString& text)
{
    const QList<qsizetype> kept = keptCharacters(text);
    if (kept.isEmpty()) {
        document.setPlainText(text);
        return;
    }
    document.setPlainText(withPlaceholders(text, kept));
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    markKept(cursor, 0, text, kept);
    document.setUndoRedoEnabled(true);
}

QString plainTextFromDocument(const QTextDocument& document)
{
    return plainTextFromRaw(document, document.toRawText(), 0);
}

void insertPlainText(QTextCursor& cursor, const QString& text)
{
    const QList<qsizetype> kept = keptCharacters(text);
    cursor.beginEditBlock();
    const int start = cursor.selectionStart();
    cursor.insertText(withPlaceholders(text, kept), QTextCharFormat());
    const int end = cursor.position();
    markKept(cursor, start, text, kept);
    cursor.setPosition(end);
    cursor.endEditBlock();
}

QString selectedPlainText(const QTextCursor& cursor)
{
    return plainTextFromRaw(*cursor.document(), cursor.selectedText(), cursor.selectionStart());
}

bool marksKeptCharacter(const QTextCharFormat& format)
{
    return format.hasProperty(originalCharacter);
}

} // namespace platform::qt
