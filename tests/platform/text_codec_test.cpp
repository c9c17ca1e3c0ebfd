#include "platform/text_codec.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using platform::TextEncoding;
using namespace std::string_literals;

namespace {

// The bytes in hexadecimal, for the messages of failed checks.
std::string hex(std::string_view bytes)
{
    std::string text;
    for (const char byte : bytes) {
        const unsigned value = static_cast<unsigned char>(byte);
        text += "0123456789abcdef"[value >> 4];
        text += "0123456789abcdef"[value & 0xf];
        text += ' ';
    }
    return text;
}

} // namespace

TEST(TextCodec, ValidUtf8IsUtf8AndKeepsItsByteOrderMark)
{
    const std::string bytes = "\xef\xbb\xbf" "caf\xc3\xa9 \xe2\x82\xac";
    const platform::DecodedText decoded = platform::decodeText(bytes);
    EXPECT_EQ(decoded.detected, TextEncoding::Utf8);
    EXPECT_EQ(decoded.text, u"\ufeffcaf\u00e9 \u20ac");
    EXPECT_EQ(platform::encodeText(decoded.text, decoded.detected).bytes, bytes);
}

TEST(TextCodec, AnyOtherBytesAreWindows1252AndComeBackUnchanged)
{
    std::string every;
    for (int byte = 0; byte < 256; ++byte)
        every += char(byte);
    const platform::DecodedText decoded = platform::decodeText(every);
    ASSERT_EQ(decoded.detected, TextEncoding::Windows1252);
    EXPECT_EQ(decoded.text[0x80], char16_t(0x20ac));
    EXPECT_EQ(decoded.text[0x81], char16_t(0x81)); // unassigned: the C1 control of the same value
    EXPECT_EQ(decoded.text[0x9f], char16_t(0x178));
    EXPECT_EQ(decoded.text[0xe9], char16_t(0xe9));
    const platform::EncodedText encoded = platform::encodeText(decoded.text, decoded.detected);
    EXPECT_EQ(encoded.encoding, TextEncoding::Windows1252);
    EXPECT_EQ(encoded.bytes, every);
}

// Overlong forms, encoded surrogates, code points past U+10FFFF and bytes that never start or
// continue a sequence.
TEST(TextCodec, IllFormedUtf8IsLegacyBytes)
{
    for (const std::string& bytes : {"\xc0\xaf"s, "\xc1\xbf"s, "\xe0\x9f\xbf"s, "\xed\xa0\x80"s, "\xed\xbf\xbf"s,
                                    "\xf0\x8f\xbf\xbf"s, "\xf4\x90\x80\x80"s, "\xf5\x80\x80\x80"s, "ab\xff"s,
                                    "\x80"s, "a\xc3\xa9\xa9"s}) {
        SCOPED_TRACE(hex(bytes));
        const platform::DecodedText decoded = platform::decodeText(bytes);
        EXPECT_EQ(decoded.detected, TextEncoding::Windows1252);
        EXPECT_EQ(platform::encodeText(decoded.text, decoded.detected).bytes, bytes);
    }
}

// The edges of each sequence length, a pair's worth of code point and the noncharacters are
// characters like any other.
TEST(TextCodec, WellFormedUtf8DecodesToItsCharacters)
{
    const struct {
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"\x7f", u"\x7f"},
        {"\xc2\x80\xdf\xbf", u"\u0080\u07ff"},
        {"\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80", u"\u0800\ud7ff\ue000"},
        {"\xef\xbf\xbe\xef\xbf\xbf", u"\ufffe\uffff"},
        {"\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", u"\U00010000\U0010ffff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(hex(c.bytes));
        const platform::DecodedText decoded = platform::decodeText(c.bytes);
        EXPECT_EQ(decoded.detected, TextEncoding::Utf8);
        EXPECT_EQ(decoded.text, c.text);
        EXPECT_EQ(platform::encodeText(decoded.text, decoded.detected).bytes, c.bytes);
    }
}

// Runs of ASCII are decoded a block at a time: a sequence, or a byte that is not UTF-8, decodes
// the same at every place before, in and after a block.
TEST(TextCodec, ACharacterDecodesTheSameWhereverItFallsAmongRunsOfAscii)
{
    struct Case {
        const char* what;
        std::string bytes;
        TextEncoding encoding;
        std::u16string text;
    };
    const Case cases[] = {
        {"a sequence", "\xe2\x82\xac", TextEncoding::Utf8, u"\u20ac"},
        {"a pair's worth", "\xf0\x9f\x98\x80", TextEncoding::Utf8, u"\U0001f600"},
        {"a legacy byte", "\xe9", TextEncoding::Windows1252, u"\u00e9"},
        {"a sequence cut short", "\xe2\x82", TextEncoding::Windows1252, u"\u00e2\u201a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::size_t before = 0; before <= 40; ++before) {
            SCOPED_TRACE(before);
            const std::string bytes = std::string(before, 'a') + c.bytes + std::string(40, 'b');
            const platform::DecodedText decoded = platform::decodeText(bytes);
            EXPECT_EQ(decoded.detected, c.encoding);
            EXPECT_EQ(decoded.text, std::u16string(before, u'a') + c.text + std::u16string(40, u'b'));
            EXPECT_EQ(platform::encodeText(decoded.text, decoded.detected).bytes, bytes);
        }
    }
}

// A decoder that waits for the rest of a sequence would drop a last "\xe9" ("caf\xe9" without a
// line end is "café" in Windows-1252).
TEST(TextCodec, AFileThatEndsInsideAUtf8SequenceIsLegacyBytesAndKeepsThem)
{
    for (const std::string& bytes : {"caf\xe9"s, "c\xc3"s, "\xf0\x9f\x98"s, "\xef\xbb"s}) {
        SCOPED_TRACE(hex(bytes));
        const platform::DecodedText decoded = platform::decodeText(bytes);
        EXPECT_EQ(decoded.detected, TextEncoding::Windows1252);
        EXPECT_EQ(platform::encodeText(decoded.text, decoded.detected).bytes, bytes);
    }
}

TEST(TextCodec, ALegacyTextWithACharacterWindows1252CannotHoldIsWrittenAsUtf8)
{
    const platform::EncodedText encoded = platform::encodeText(u"caf\u00e9 \u65e5", TextEncoding::Windows1252);
    EXPECT_EQ(encoded.encoding, TextEncoding::Utf8);
    EXPECT_EQ(encoded.bytes, "caf\xc3\xa9 \xe6\x97\xa5");
    EXPECT_EQ(platform::encodeText(u"caf\u00e9 \u20ac", TextEncoding::Windows1252).bytes, "caf\xe9 \x80");
}

// The form Windows' notepad gives its "Unicode" files, in both byte orders: the mark, then the
// units, an unpaired surrogate or a character outside the BMP (a pair) among them.
TEST(TextCodec, AFileWithAUtf16MarkIsUtf16OfItsOrderAndComesBackByteForByte)
{
    struct Case {
        const char* what;
        std::string bytes;
        TextEncoding encoding;
        std::u16string text;
    };
    const std::u16string pile = u"K\u00e4se \u65e5 "s + char16_t(0xd83d) + char16_t(0xde00) + u"\r\n";
    const Case cases[] = {
        {"little endian", std::string("\xff\xfeK\0\xe4\0s\0e\0 \0\xe5\x65 \0\x3d\xd8\x00\xde\r\0\n\0", 24),
         TextEncoding::Utf16LittleEndian, pile},
        {"big endian", std::string("\xfe\xff\0K\0\xe4\0s\0e\0 \x65\xe5\0 \xd8\x3d\xde\x00\0\r\0\n", 24),
         TextEncoding::Utf16BigEndian, pile},
        {"just the mark", "\xff\xfe", TextEncoding::Utf16LittleEndian, u""},
        {"unpaired surrogates", std::string("\xff\xfe\x00\xdc" "a\0\x00\xd8", 8), TextEncoding::Utf16LittleEndian,
         std::u16string(1, char16_t(0xdc00)) + u'a' + char16_t(0xd800)},
        {"a second mark is text", std::string("\xfe\xff\xfe\xff", 4), TextEncoding::Utf16BigEndian, u"\ufeff"},
        {"a mark alone is no UTF-16 in UTF-8", "\xef\xbb\xbf\xff\xfe", TextEncoding::Windows1252,
         u"\u00ef\u00bb\u00bf\u00ff\u00fe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::DecodedText decoded = platform::decodeText(c.bytes);
        EXPECT_EQ(decoded.detected, c.encoding);
        EXPECT_EQ(decoded.text, c.text);
        EXPECT_EQ(platform::decodeText(c.bytes, c.encoding), c.text);
        const platform::EncodedText encoded = platform::encodeText(decoded.text, decoded.detected);
        EXPECT_EQ(encoded.encoding, c.encoding);
        EXPECT_EQ(hex(encoded.bytes), hex(c.bytes));
        EXPECT_EQ(platform::TextEncoder(c.encoding).encodedSize({decoded.text}), std::int64_t(c.bytes.size()));
    }
}

// Bytes not in the encoding they are said to be in (a file changed by another program) lose
// nothing.
TEST(TextCodec, BytesNotInTheKnownEncodingAreReadAsWindows1252)
{
    for (const TextEncoding known : {TextEncoding::Utf8, TextEncoding::Utf16LittleEndian, TextEncoding::Utf16BigEndian}) {
        SCOPED_TRACE(int(known));
        EXPECT_EQ(platform::decodeText(std::string("\xfe\xff\xe9", 3), known), u"\u00fe\u00ff\u00e9");
    }
}

// A text is written piece by piece; the pieces make one text with one mark, of the size told
// beforehand.
TEST(TextCodec, PiecesMakeOneTextWithOneMarkOfTheToldSize)
{
    const std::u16string high(1, char16_t(0xd83d)), low(1, char16_t(0xde00));
    const std::initializer_list<std::u16string_view> rows[] = {
        {u"ab", high, low, u"\r\n"},
        {u"caf\u00e9", u"", u"\u20ac\r\n"},
        {high, u"x", low},
        {u""},
    };
    for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Windows1252,
                                        TextEncoding::Utf16LittleEndian, TextEncoding::Utf16BigEndian}) {
        for (const auto& parts : rows) {
            std::u16string whole;
            for (const std::u16string_view part : parts)
                whole += part;
            if (platform::encodingToWrite(parts, encoding) != encoding)
                continue;
            SCOPED_TRACE(int(encoding));
            SCOPED_TRACE(whole.size());
            platform::TextEncoder encoder(encoding);
            const std::int64_t told = encoder.encodedSize(parts);
            std::string bytes;
            for (const std::u16string_view part : parts)
                bytes += encoder.encode(part);
            bytes += encoder.finish();
            EXPECT_EQ(hex(bytes), hex(platform::encodeText(whole, encoding).bytes));
            EXPECT_EQ(told, std::int64_t(bytes.size()));
        }
    }
}

// In UTF-8 a surrogate with no other half is U+FFFD, also one that ends the text; a pair split
// between two pieces is whole.
TEST(TextCodec, Utf8WritesAnUnpairedSurrogateAsTheReplacementCharacter)
{
    const std::u16string high(1, char16_t(0xd83d)), low(1, char16_t(0xde00));
    const struct {
        std::vector<std::u16string> parts;
        std::string bytes;
    } cases[] = {
        {{high + u"a"}, "\xef\xbf\xbd" "a"},
        {{u"a" + low + u"b"}, "a\xef\xbf\xbd" "b"},
        {{high, u"", low}, "\xf0\x9f\x98\x80"},
        {{high, u"a"}, "\xef\xbf\xbd" "a"},
        {{low, low + u"\r\n"}, "\xef\xbf\xbd\xef\xbf\xbd\r\n"},
        {{u"a" + high}, "a\xef\xbf\xbd"},
        {{u"a", low}, "a\xef\xbf\xbd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(hex(c.bytes));
        platform::TextEncoder encoder(TextEncoding::Utf8);
        std::string bytes;
        for (const std::u16string& part : c.parts)
            bytes += encoder.encode(part);
        bytes += encoder.finish();
        EXPECT_EQ(hex(bytes), hex(c.bytes));
    }
}

// An odd-length file that begins like a UTF-16 mark is Windows-1252; saved as Windows-1252 it could
// become even and read back as UTF-16, so its text is saved in UTF-8 and reads back the same.
TEST(TextCodec, AWindows1252TextThatBeginsLikeAUtf16MarkIsWrittenAsUtf8)
{
    for (const std::string& bytes : {"\xff\xfe" "a"s, "\xfe\xff" "a\r\n"s}) {
        SCOPED_TRACE(hex(bytes));
        const platform::DecodedText decoded = platform::decodeText(bytes);
        ASSERT_EQ(decoded.detected, TextEncoding::Windows1252);
        const std::u16string saved = decoded.text + u"\r\n";
        const platform::EncodedText encoded = platform::encodeText(saved, decoded.detected);
        EXPECT_EQ(encoded.encoding, TextEncoding::Utf8);
        EXPECT_EQ(platform::decodeText(encoded.bytes).text, saved);
    }
    EXPECT_EQ(platform::encodingToWrite({u"\u00ff", u"\u00fe"}, TextEncoding::Windows1252), TextEncoding::Utf8);
    EXPECT_EQ(platform::encodingToWrite({u"\u00ff", u"a\u00fe"}, TextEncoding::Windows1252), TextEncoding::Windows1252);
}
