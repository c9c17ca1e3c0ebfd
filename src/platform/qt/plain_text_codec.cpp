#include "platform/qt/plain_text_codec.h"

#include "platform/qt/std_text.h"

#include <algorithm>
#include <array>

namespace platform::qt {
namespace {

constexpr char16_t blockBreak = 0x2029; // a document's block break, as its raw text holds it
constexpr char16_t mark = 0xfe00;       // variation selector 1: shown as nothing

struct StandIn {
    char16_t kept;
    char16_t symbol;
};

// Symbols the common fonts draw: a carriage return arrow, a return symbol, a reversed pilcrow,
// an erase sign and a reversed question mark.
constexpr std::array<StandIn, 5> standIns = {{
    {u'\r', 0x21b5},
    {0x2028, 0x23ce},
    {0x2029, 0x204b},
    {0xfdd0, 0x2327},
    {0xfdd1, 0x2e2e},
}};

char16_t symbolFor(char16_t kept)
{
    for (const StandIn& s : standIns) {
        if (s.kept == kept)
            return s.symbol;
    }
    return 0;
}

char16_t keptFor(char16_t symbol)
{
    if (symbol < 0x2000)
        return 0;
    for (const StandIn& s : standIns) {
        if (s.symbol == symbol)
            return s.kept;
    }
    return 0;
}

qsizetype marksFrom(QStringView text, qsizetype i)
{
    const qsizetype start = i;
    while (i < text.size() && text[i].unicode() == mark)
        ++i;
    return i - start;
}

bool hasSymbols(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return keptFor(c.unicode()) || c.unicode() == mark; });
}

struct Survey {
    qsizetype breaks = 0;
    bool symbols = false;
};

// One pass the compiler can vectorise: the block breaks, and whether a character of the
// symbols' range is there at all; only then is it looked at closely.
Survey survey(QStringView text)
{
    const char16_t* data = reinterpret_cast<const char16_t*>(text.data());
    qsizetype breaks = 0;
    unsigned inRange = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = data[i];
        breaks += c == blockBreak;
        inRange |= unsigned((char16_t(c - 0x2000) < 0x1000 && c != blockBreak) || c == mark);
    }
    return {breaks, inRange != 0 && hasSymbols(text)};
}

// The text with its block breaks as CR LF, written in one pass into a string of its final size.
std::u16string withLineBreaks(QStringView documentText, qsizetype breaks)
{
    std::u16string text(std::size_t(documentText.size() + breaks), u'\0');
    char16_t* to = text.data();
    for (const QChar c : documentText) {
        if (c.unicode() == blockBreak) {
            *to++ = u'\r';
            *to++ = u'\n';
        } else {
            *to++ = c.unicode();
        }
    }
    return text;
}

// The document's text for a text, and the text for a document's text (block breaks U+2029).
QString documentTextFor(QStringView text)
{
    QString document;
    document.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            document += QChar(blockBreak);
            ++i;
        } else if (c == u'\n') {
            document += QChar(blockBreak);
        } else if (c == mark) {
            document += QString(2, QChar(mark));
        } else if (keptFor(c)) {
            document += QChar(c);
            document += QChar(mark);
        } else {
            const char16_t symbol = symbolFor(c);
            document += QChar(symbol ? symbol : c);
        }
    }
    return document;
}

std::u16string textFromDocumentText(QStringView document)
{
    const Survey found = survey(document);
    if (!found.symbols)
        return withLineBreaks(document, found.breaks);
    std::u16string text;
    text.reserve(std::size_t(document.size() + found.breaks));
    for (qsizetype i = 0; i < document.size();) {
        const char16_t c = document[i].unicode();
        const char16_t kept = keptFor(c);
        if (c == blockBreak) {
            text += u"\r\n";
            ++i;
        } else if (kept) {
            const qsizetype marks = marksFrom(document, ++i);
            i += marks;
            text += marks % 2 ? c : kept;
            text.append(std::size_t(marks / 2), mark);
        } else if (c == mark) {
            // An odd run here is only left by an edit that split a symbol from its mark.
            const qsizetype marks = marksFrom(document, i);
            i += marks;
            text.append(std::size_t((marks + 1) / 2), mark);
        } else {
            text += c;
            ++i;
        }
    }
    return text;
}

} // namespace

bool needsStandIns(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x2000) {
            if (c == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n'))
                return true;
        } else if (symbolFor(c) || keptFor(c) || c == mark) {
            return true;
        }
    }
    return false;
}

bool isStandInMark(QChar c)
{
    return c.unicode() == mark;
}

bool isStandInSymbol(QChar c)
{
    return keptFor(c.unicode()) != 0;
}

void setDocumentPlainText(QTextDocument& document, const QString& text)
{
    document.setPlainText(needsStandIns(text) ? documentTextFor(text) : text);
}

std::u16string plainTextFromDocument(const QTextDocument& document)
{
    return textFromDocumentText(document.toRawText());
}

// The cursor copies what it inserts, so a text without stand-ins goes to it as it is, uncopied.
void insertPlainText(QTextCursor& cursor, QStringView text)
{
    cursor.insertText(needsStandIns(text) ? documentTextFor(text) : wrapped(stdView(text)), QTextCharFormat());
}

std::u16string selectedPlainText(const QTextCursor& cursor)
{
    return textFromDocumentText(cursor.selectedText());
}

} // namespace platform::qt
