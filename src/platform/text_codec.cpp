#include "platform/text_codec.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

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

std::string encodeWindows1252(std::u16string_view text)
{
    std::string bytes(text.size(), '\0');
    char* out = bytes.data();
    for (const char16_t c : text)
        *out++ = static_cast<char>(unicodeToWindows1252(c));
    return bytes;
}

constexpr char16_t replacement = 0xfffd;

// The length of the well-formed sequence at the start of the bytes; 0 for none: an overlong
// form, a surrogate, past U+10FFFF, cut short.
std::size_t utf8SequenceLength(std::string_view bytes)
{
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf; // the range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    if (bytes.size() < length || at(1) < low || at(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (at(i) < 0x80 || at(i) > 0xbf)
            return 0;
    }
    return length;
}

bool isUtf16(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian;
}

std::string_view utf16Mark(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16LittleEndian ? "\xff\xfe" : "\xfe\xff";
}

// The UTF-16 encoding that the bytes' mark and even length say, if they say one.
std::optional<TextEncoding> markedUtf16(std::string_view bytes)
{
    for (const TextEncoding encoding : {TextEncoding::Utf16LittleEndian, TextEncoding::Utf16BigEndian}) {
        if (bytes.size() % 2 == 0 && bytes.substr(0, 2) == utf16Mark(encoding))
            return encoding;
    }
    return std::nullopt;
}

// The units after the mark, as they are: an unpaired surrogate stays one.
std::u16string decodeUtf16(std::string_view bytes, TextEncoding encoding)
{
    const std::string_view units = bytes.substr(2);
    std::u16string text(units.size() / 2, u'\0');
    const bool little = encoding == TextEncoding::Utf16LittleEndian;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto first = static_cast<unsigned char>(units[2 * i]);
        const auto second = static_cast<unsigned char>(units[2 * i + 1]);
        text[i] = char16_t(little ? first | (second << 8) : (first << 8) | second);
    }
    return text;
}

std::string encodeUtf16(std::u16string_view text, TextEncoding encoding)
{
    std::string bytes(text.size() * 2, '\0');
    const bool little = encoding == TextEncoding::Utf16LittleEndian;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char low = static_cast<char>(text[i] & 0xff);
        const char high = static_cast<char>(text[i] >> 8);
        bytes[2 * i] = little ? low : high;
        bytes[2 * i + 1] = little ? high : low;
    }
    return bytes;
}

// True when the text's Windows-1252 bytes would begin with a UTF-16 mark ("\xff\xfe" is "ÿþ"):
// with an even length, the file would be read back as UTF-16.
bool beginsLikeUtf16(std::initializer_list<std::u16string_view> parts)
{
    std::u16string start;
    for (const std::u16string_view part : parts) {
        start += part.substr(0, 2 - start.size());
        if (start.size() == 2)
            break;
    }
    return start == u"\u00ff\u00fe" || start == u"\u00fe\u00ff";
}

// The bytes as the one rule reads them, or in the known encoding where they are in it: UTF-16
// of the mark's order, UTF-8, and else Windows-1252. Bytes that are UTF-8, as most are, are
// decoded in one pass that checks them as it goes; bytes that turn out not to be are read again
// as Windows-1252 into the same room, as either takes at most one unit a byte.
DecodedText decode(std::string_view bytes, std::optional<TextEncoding> known)
{
    const std::optional<TextEncoding> utf16 = markedUtf16(bytes);
    if (utf16 && (!known || known == utf16))
        return {decodeUtf16(bytes, *utf16), *utf16};
    std::u16string text(bytes.size(), u'\0');
    if (!known || known == TextEncoding::Utf8) {
        const Utf8Prefix decoded = decodeUtf8Prefix(bytes, text.data());
        if (decoded.bytes == bytes.size()) {
            text.resize(decoded.units);
            return {std::move(text), TextEncoding::Utf8};
        }
    }
    std::transform(bytes.begin(), bytes.end(), text.begin(),
                   [](char byte) { return windows1252ToUnicode(static_cast<unsigned char>(byte)); });
    return {std::move(text), TextEncoding::Windows1252};
}

} // namespace

std::u16string decodeText(std::string_view bytes, TextEncoding known)
{
    return decode(bytes, known).text;
}

DecodedText decodeText(std::string_view bytes)
{
    return decode(bytes, std::nullopt);
}

TextEncoding encodingToWrite(std::initializer_list<std::u16string_view> parts, TextEncoding known)
{
    if (known != TextEncoding::Windows1252)
        return known;
    const bool fits = std::all_of(parts.begin(), parts.end(), [](std::u16string_view part) {
        return std::all_of(part.begin(), part.end(), [](char16_t c) { return unicodeToWindows1252(c) >= 0; });
    });
    return fits && !beginsLikeUtf16(parts) ? known : TextEncoding::Utf8;
}

TextEncoder::TextEncoder(TextEncoding encoding) : encoding_(encoding) {}

// A surrogate left unpaired is written as U+FFFD. One that ends a piece waits for the next
// piece, which may begin with the other half of its pair, or for finish().
std::string TextEncoder::encodeUtf8(std::u16string_view piece)
{
    std::string bytes;
    if (piece.empty())
        return bytes;
    bytes.reserve(piece.size() + piece.size() / 2);
    std::size_t i = 0;
    if (const char16_t held = std::exchange(pendingSurrogate_, 0)) {
        if (isHighSurrogate(held) && isLowSurrogate(piece[0])) {
            appendUtf8(bytes, pairValue(held, piece[0]));
            i = 1;
        } else {
            appendUtf8(bytes, replacement);
        }
    }
    for (; i < piece.size(); ++i) {
        const char16_t c = piece[i];
        if (!isHighSurrogate(c) && !isLowSurrogate(c)) {
            appendUtf8(bytes, c);
        } else if (i + 1 == piece.size()) {
            pendingSurrogate_ = c;
        } else if (isHighSurrogate(c) && isLowSurrogate(piece[i + 1])) {
            appendUtf8(bytes, pairValue(c, piece[i + 1]));
            ++i;
        } else {
            appendUtf8(bytes, replacement);
        }
    }
    return bytes;
}

std::string TextEncoder::encode(std::u16string_view piece)
{
    std::string mark;
    if (!started_ && isUtf16(encoding_))
        mark = utf16Mark(encoding_);
    started_ = true;
    switch (encoding_) {
    case TextEncoding::Utf8:
        return encodeUtf8(piece);
    case TextEncoding::Windows1252:
        return encodeWindows1252(piece);
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian:
        return mark + encodeUtf16(piece, encoding_);
    }
    return {};
}

std::string TextEncoder::finish()
{
    std::string bytes;
    if (std::exchange(pendingSurrogate_, 0))
        appendUtf8(bytes, replacement);
    return bytes;
}

std::int64_t TextEncoder::encodedSize(std::initializer_list<std::u16string_view> parts) const
{
    std::int64_t size = isUtf16(encoding_) ? 2 : 0;
    bool afterHighSurrogate = false;
    for (const std::u16string_view part : parts) {
        if (encoding_ != TextEncoding::Utf8) {
            size += std::int64_t(isUtf16(encoding_) ? 2 * part.size() : part.size());
            continue;
        }
        // A pair is four bytes; a surrogate left unpaired is written as U+FFFD, three.
        for (const char16_t u : part) {
            if (afterHighSurrogate && isLowSurrogate(u))
                size += 1;
            else
                size += u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
            afterHighSurrogate = isHighSurrogate(u);
        }
    }
    return size;
}

EncodedText encodeText(std::u16string_view text, TextEncoding known)
{
    const TextEncoding encoding = encodingToWrite({text}, known);
    TextEncoder encoder(encoding);
    std::string bytes = encoder.encode(text);
    bytes += encoder.finish();
    return {std::move(bytes), encoding};
}

Utf8Prefix decodeUtf8Prefix(std::string_view bytes, char16_t* out)
{
    char16_t* const start = out;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Most of a text is ASCII: a block of it is widened whole, in steps the compiler can
        // vectorise (the copy of its own tells it that the bytes and the text do not overlap).
        constexpr std::size_t block = 16;
        if (bytes.size() - i >= block) {
            unsigned char ascii[block];
            std::memcpy(ascii, in + i, block);
            unsigned char any = 0;
            for (const unsigned char byte : ascii)
                any |= byte;
            if (any < 0x80) {
                for (std::size_t k = 0; k < block; ++k)
                    out[k] = ascii[k];
                out += block;
                i += block;
                continue;
            }
        }
        const unsigned char lead = in[i];
        if (lead < 0x80) {
            *out++ = lead;
            ++i;
            continue;
        }
        const std::size_t length = utf8SequenceLength(bytes.substr(i));
        if (length == 0)
            break;
        char32_t c = lead & (0x7f >> length);
        for (std::size_t k = 1; k < length; ++k)
            c = (c << 6) | (in[i + k] & 0x3f);
        if (c >= 0x10000) {
            *out++ = char16_t(0xd800 + ((c - 0x10000) >> 10));
            *out++ = char16_t(0xdc00 + ((c - 0x10000) & 0x3ff));
        } else {
            *out++ = char16_t(c);
        }
        i += length;
    }
    return {i, std::size_t(out - start)};
}

void appendUtf8(std::string& bytes, char32_t c)
{
    if (c < 0x80) {
        bytes += char(c);
    } else if (c < 0x800) {
        bytes += char(0xc0 | (c >> 6));
        bytes += char(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        bytes += char(0xe0 | (c >> 12));
        bytes += char(0x80 | ((c >> 6) & 0x3f));
        bytes += char(0x80 | (c & 0x3f));
    } else {
        bytes += char(0xf0 | (c >> 18));
        bytes += char(0x80 | ((c >> 12) & 0x3f));
        bytes += char(0x80 | ((c >> 6) & 0x3f));
        bytes += char(0x80 | (c & 0x3f));
    }
}

} // namespace platform
