#include "platform/text_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>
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

} // namespace

QString decodeText(QByteArrayView bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8) {
        if (auto text = decodeUtf8(bytes))
            return std::move(*text);
    }
    return decodeWindows1252(bytes);
}

DecodedText decodeText(QByteArrayView bytes)
{
    if (auto text = decodeUtf8(bytes))
        return {std::move(*text), TextEncoding::Utf8};
    return {decodeWindows1252(bytes), TextEncoding::Windows1252};
}

bool canEncode(QStringView text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return true;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return unicodeToWindows1252(c.unicode()) >= 0; });
}

TextEncoder::TextEncoder(TextEncoding encoding)
    : encoding_(encoding), utf8_(QStringConverter::Utf8, QStringConverter::Flag::Default)
{
}

QByteArray TextEncoder::encode(QStringView piece)
{
    return encoding_ == TextEncoding::Utf8 ? QByteArray(utf8_.encode(piece)) : encodeWindows1252(piece);
}

EncodedText encodeText(QStringView text, TextEncoding preferred)
{
    const TextEncoding encoding = canEncode(text, preferred) ? preferred : TextEncoding::Utf8;
    return {TextEncoder(encoding).encode(text), encoding};
}

} // namespace platform
