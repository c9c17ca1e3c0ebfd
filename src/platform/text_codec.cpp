#include "platform/text_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <optional>

namespace platform {
namespace {

// 0x80..0x9f of Windows-1252; the unassigned 0x81, 0x8d, 0x8f, 0x90 and 0x9d map to themselves.
constexpr std::array<char16_t, 32> windows1252High = {
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021,
    0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008d, 0x017d, 0x008f,
    0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
    0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178,
};

char16_t windows1252ToUnicode(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9f ? windows1252High[byte - 0x80] : char16_t(byte);
}

int unicodeToWindows1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xa0 && c <= 0xff))
        return c;
    for (std::size_t i = 0; i < windows1252High.size(); ++i) {
        if (windows1252High[i] == c)
            return int(0x80 + i);
    }
    return -1;
}

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : bytes)
        *out++ = windows1252ToUnicode(static_cast<unsigned char>(byte));
    return text;
}

QByteArray encodeWindows1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar c : text)
        *out++ = static_cast<char>(unicodeToWindows1252(c.unicode()));
    return bytes;
}

// Empty unless the bytes are valid UTF-8. Stateless: a sequence cut short by the end of the
// bytes is an error, not a wait for more.
std::optional<QString> decodeUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

constexpr char utf16LittleEndianMark[] = "\xff\xfe";
constexpr char utf16BigEndianMark[] = "\xfe\xff";

bool isUtf16(QByteArrayView bytes, const char* mark)
{
    return bytes.size() % 2 == 0 && bytes.startsWith(QByteArrayView(mark, 2));
}

bool isUtf16(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian;
}

// The units after the mark, as they are: an unpaired surrogate stays one.
QString decodeUtf16(QByteArrayView bytes, TextEncoding encoding)
{
    const QByteArrayView units = bytes.sliced(2);
    if (units.isEmpty())
        return {};
    QString text(units.size() / 2, Qt::Uninitialized);
    if (encoding == TextEncoding::Utf16LittleEndian)
        qFromLittleEndian<char16_t>(units.data(), text.size(), text.data());
    else
        qFromBigEndian<char16_t>(units.data(), text.size(), text.data());
    return text;
}

QByteArray encodeUtf16(QStringView text, TextEncoding encoding)
{
    if (text.isEmpty())
        return {};
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    if (encoding == TextEncoding::Utf16LittleEndian)
        qToLittleEndian<char16_t>(text.data(), text.size(), bytes.data());
    else
        qToBigEndian<char16_t>(text.data(), text.size(), bytes.data());
    return bytes;
}

// True when the text's Windows-1252 bytes would begin with a UTF-16 mark ("\xff\xfe" is "ÿþ"):
// with an even length, the file would be read back as UTF-16.
bool beginsLikeUtf16(std::initializer_list<QStringView> parts)
{
    QString start;
    for (const QStringView part : parts) {
        start += part.left(2 - start.size());
        if (start.size() == 2)
            break;
    }
    return start == QStringLiteral("\u00ff\u00fe") || start == QStringLiteral("\u00fe\u00ff");
}

} // namespace

TextEncoding detectEncoding(QByteArrayView bytes)
{
    if (isUtf16(bytes, utf16LittleEndianMark))
        return TextEncoding::Utf16LittleEndian;
    if (isUtf16(bytes, utf16BigEndianMark))
        return TextEncoding::Utf16BigEndian;
    return decodeUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

QString decodeText(QByteArrayView bytes, TextEncoding known)
{
    switch (known) {
    case TextEncoding::Utf16LittleEndian:
        if (isUtf16(bytes, utf16LittleEndianMark))
            return decodeUtf16(bytes, known);
        break;
    case TextEncoding::Utf16BigEndian:
        if (isUtf16(bytes, utf16BigEndianMark))
            return decodeUtf16(bytes, known);
        break;
    case TextEncoding::Utf8:
        if (auto text = decodeUtf8(bytes))
            return std::move(*text);
        break;
    case TextEncoding::Windows1252:
        break;
    }
    return decodeWindows1252(bytes);
}

DecodedText decodeText(QByteArrayView bytes)
{
    const TextEncoding detected = detectEncoding(bytes);
    return {decodeText(bytes, detected), detected};
}

TextEncoding encodingToWrite(std::initializer_list<QStringView> parts, TextEncoding known)
{
    if (known != TextEncoding::Windows1252)
        return known;
    const bool fits = std::all_of(parts.begin(), parts.end(), [](QStringView part) {
        return std::all_of(part.begin(), part.end(), [](QChar c) { return unicodeToWindows1252(c.unicode()) >= 0; });
    });
    return fits && !beginsLikeUtf16(parts) ? known : TextEncoding::Utf8;
}

TextEncoder::TextEncoder(TextEncoding encoding)
    : encoding_(encoding), utf8_(QStringConverter::Utf8, QStringConverter::Flag::Default)
{
}

QByteArray TextEncoder::encode(QStringView piece)
{
    QByteArray mark;
    if (!started_ && isUtf16(encoding_))
        mark = QByteArray(encoding_ == TextEncoding::Utf16LittleEndian ? utf16LittleEndianMark : utf16BigEndianMark, 2);
    started_ = true;
    switch (encoding_) {
    case TextEncoding::Utf8:
        return utf8_.encode(piece);
    case TextEncoding::Windows1252:
        return encodeWindows1252(piece);
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian:
        return mark + encodeUtf16(piece, encoding_);
    }
    return {};
}

qint64 TextEncoder::encodedSize(std::initializer_list<QStringView> parts) const
{
    qint64 size = isUtf16(encoding_) ? 2 : 0;
    bool afterHighSurrogate = false;
    for (const QStringView part : parts) {
        if (encoding_ != TextEncoding::Utf8) {
            size += isUtf16(encoding_) ? 2 * part.size() : part.size();
            continue;
        }
        // A pair is four bytes; a surrogate left unpaired is written as U+FFFD, three.
        for (const QChar c : part) {
            const char16_t u = c.unicode();
            if (afterHighSurrogate && QChar::isLowSurrogate(u))
                size += 1;
            else
                size += u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
            afterHighSurrogate = QChar::isHighSurrogate(u);
        }
    }
    return size;
}

EncodedText encodeText(QStringView text, TextEncoding known)
{
    const TextEncoding encoding = encodingToWrite({text}, known);
    return {TextEncoder(encoding).encode(text), encoding};
}

} // namespace platform
