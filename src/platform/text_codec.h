#pragma once
// The byte form of text files. One rule, which decodeText() applies, says what a file's bytes
// are: a file that starts with a UTF-16 byte-order mark and has an even length is UTF-16 of that
// byte order; a file that is valid UTF-8 is UTF-8; any other file is a legacy 8-bit file in
// Windows-1252, whose five unassigned bytes decode to the C1 controls of the same value. So every
// byte sequence decodes and encodes back unchanged. The UTF-16 mark belongs to the encoding: it is
// taken off the text on reading and put back on writing. A UTF-8 mark is kept as a character,
// never added or dropped. UTF-16 keeps every 16-bit unit as it is, an unpaired surrogate included.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

enum class TextEncoding { Utf8, Windows1252, Utf16LittleEndian, Utf16BigEndian };

struct DecodedText {
    std::u16string text;
    TextEncoding detected;
};

// The bytes hold the file's bytes, one to a char; the encoding is the one the rule detects.
DecodedText decodeText(std::string_view bytes);

// Decodes bytes known to be in the encoding, as a file this program wrote; bytes that are not
// valid in it are read as Windows-1252, so none is lost.
std::u16string decodeText(std::string_view bytes, TextEncoding known);

// The encoding a text made of these parts is written in: the known one where it can hold every
// character, UTF-8 (which holds them all) where it cannot. Windows-1252 cannot hold a text that
// begins with "ÿþ" or "þÿ" either, as its file could be read back as UTF-16.
TextEncoding encodingToWrite(std::initializer_list<std::u16string_view> parts, TextEncoding known);

// Encodes a text piece by piece as one text: a character split between two pieces is whole, and
// the first piece carries the encoding's mark.
class TextEncoder {
public:
    // The caller has made sure, with encodingToWrite(), that the encoding holds the text.
    explicit TextEncoder(TextEncoding encoding);
    std::string encode(std::u16string_view piece);
    // What the text still holds after its last piece: a surrogate that ended it, unpaired.
    std::string finish();
    // The number of bytes encode() gives for the text, mark included, before any piece is
    // encoded; for UTF-8 with an unpaired surrogate, which it cannot hold, a few more.
    std::int64_t encodedSize(std::initializer_list<std::u16string_view> parts) const;

private:
    std::string encodeUtf8(std::u16string_view piece);

    TextEncoding encoding_;
    bool started_ = false;
    // For UTF-8, a surrogate that ended the last piece, written with the next one.
    char16_t pendingSurrogate_ = 0;
};

struct EncodedText {
    std::string bytes;
    TextEncoding encoding; // Utf8 where the known encoding could not hold every character
};

EncodedText encodeText(std::u16string_view text, TextEncoding known);

// The UTF-8 building blocks, for other byte forms made of it (file names): the well-formed
// sequences at the start of the bytes decoded into out, which has room for a unit a byte, up to
// the first byte that is none (an overlong form, a surrogate, past U+10FFFF, cut short); and a
// code point's sequence appended.
struct Utf8Prefix {
    std::size_t bytes; // decoded
    std::size_t units; // written
};
Utf8Prefix decodeUtf8Prefix(std::string_view bytes, char16_t* out);
void appendUtf8(std::string& bytes, char32_t c);

// The halves of a UTF-16 surrogate pair, and the code point a pair stands for.
constexpr bool isHighSurrogate(char16_t c)
{
    return (c & 0xfc00) == 0xd800;
}

constexpr bool isLowSurrogate(char16_t c)
{
    return (c & 0xfc00) == 0xdc00;
}

constexpr char32_t pairValue(char16_t high, char16_t low)
{
    return 0x10000 + ((char32_t(high) - 0xd800) << 10) + (char32_t(low) - 0xdc00);
}

} // namespace platform
