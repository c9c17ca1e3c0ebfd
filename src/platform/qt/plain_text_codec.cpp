#include "platform/qt/plain_text_codec.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextFormat>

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

} // namespace

void setDocumentPlainText(QTextDocument& document, const QString& text)
{
    QList<qsizetype> specials;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (becomesBlockBreak(text, i))
            specials.append(i);
    }
    if (specials.isEmpty()) {
        document.setPlainText(text);
        return;
    }
    // Positions in the document count a CR LF pair as one break character.
    QString shown = text;
    for (const qsizetype i : std::as_const(specials))
        shown[i] = QChar(placeholderFor(text[i].unicode()));
    document.setPlainText(shown);
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    qsizetype crlfBefore = 0;
    qsizetype scanned = 0;
    for (const qsizetype i : std::as_const(specials)) {
        crlfBefore += QStringView(text).sliced(scanned, i - scanned).count(u"\r\n");
        scanned = i;
        const int position = int(i - crlfBefore);
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setProperty(originalCharacter, int(text[i].unicode()));
        cursor.mergeCharFormat(format);
    }
    document.setUndoRedoEnabled(true);
}

QString plainTextFromDocument(const QTextDocument& document)
{
    QString raw = document.toRawText();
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
        const char16_t original =
            c == carriageReturnSymbol || c == replacementCharacter ? originalAt(document, int(i)) : 0;
        text += QChar(original != 0 && placeholderFor(original) == c ? original : c);
    }
    return text;
}

bool marksKeptCharacter(const QTextCharFormat& format)
{
    return format.hasProperty(originalCharacter);
}

} // namespace platform::qt
