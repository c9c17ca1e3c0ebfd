#include "platform/text_codec.h"

#include <gtest/gtest.h>

using platform::TextEncoding;

TEST(TextCodec, ValidUtf8IsUtf8AndKeepsItsByteOrderMark)
{
    const QByteArray bytes = "\xef\xbb\xbf" "caf\xc3\xa9 \xe2\x82\xac";
    const platform::DecodedText decoded = platform::decodeText(bytes);
    EXPECT_EQ(decoded.detected, TextEncoding::Utf8);
    EXPECT_EQ(decoded.text, QStringLiteral("\ufeffcaf\u00e9 \u20ac"));
    EXPECT_EQ(platform::encodeText(decoded.text, decoded.detected).bytes, bytes);
}

TEST(TextCodec, AnyOtherBytesAreWindows1252AndComeBackUnchanged)
{
    QByteArray every;
    for (int byte = 0; byte < 256; ++byte)
        every.append(char(byte));
    const platform::DecodedText decoded = platform::decodeText(every);
    ASSERT_EQ(decoded.detected, TextEncoding::Windows1252);
    EXPECT_EQ(decoded.text[0x80], QChar(0x20ac));
    EXPECT_EQ(decoded.text[0x81], QChar(0x81)); // unassigned: the C1 control of the same value
    EXPECT_EQ(decoded.text[0x9f], QChar(0x178));
    EXPECT_EQ(decoded.text[0xe9], QChar(0xe9));
    const platform::EncodedText encoded = platform::encodeText(decoded.text, decoded.detected);
    EXPECT_EQ(encoded.encoding, TextEncoding::Windows1252);
    EXPECT_EQ(encoded.bytes, every);
}

TEST(TextCodec, OverlongAndSurrogateUtf8AreLegacyBytes)
{
    for (const QByteArray& bytes : {QByteArray("\xc0\xaf"), QByteArray("\xed\xa0\x80"), QByteArray("ab\xff")}) {
        const platform::DecodedText decoded = platform::decodeText(bytes);
        EXPECT_EQ(decoded.detected, TextEncoding::Windows1252) << bytes.toHex().toStdString();
        EXPECT_EQ(platform::encodeText(decoded.text, decoded.detected).bytes, bytes);
    }
}

// A decoder that waits for the rest of a sequence would drop a last "\xe9" ("caf\xe9" without a
// line end is "café" in Windows-1252).
TEST(TextCodec, AFileThatEndsInsideAUtf8SequenceIsLegacyBytesAndKeepsThem)
{
    for (const QByteArray& bytes : {QByteArray("caf\xe9"), QByteArray("c\xc3"), QByteArray("\xf0\x9f\x98"),
                                    QByteArray("\xef\xbb")}) {
        const platform::DecodedText decoded = platform::decodeText(bytes);
        EXPECT_EQ(decoded.detected, TextEncoding::Windows1252) << bytes.toHex().toStdString();
        EXPECT_EQ(platform::encodeText(decoded.text, decoded.detected).bytes, bytes) << bytes.toHex().toStdString();
    }
}

TEST(TextCodec, ALegacyTextWithACharacterWindows1252CannotHoldIsWrittenAsUtf8)
{
    const QString text = QStringLiteral("caf\u00e9 \u65e5");
    const platform::EncodedText encoded = platform::encodeText(text, TextEncoding::Windows1252);
    EXPECT_EQ(encoded.encoding, TextEncoding::Utf8);
    EXPECT_EQ(encoded.bytes, text.toUtf8());
    EXPECT_EQ(platform::encodeText(QStringLiteral("caf\u00e9 \u20ac"), TextEncoding::Windows1252).bytes,
              QByteArray("caf\xe9 \x80"));
}

// The form Windows' notepad gives its "Unicode" files, in both byte orders: the mark, then the
// units, an unpaired surrogate or a character outside the BMP (a pair) among them.
TEST(TextCodec, AFileWithAUtf16MarkIsUtf16OfItsOrderAndComesBackByteForByte)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        TextEncoding encoding;
        QString text;
    };
    const QString pile = QStringLiteral("K\u00e4se \u65e5 ") + QChar(0xd83d) + QChar(0xde00) + QStringLiteral("\r\n");
    const Case cases[] = {
        {"little endian", QByteArray("\xff\xfeK\0\xe4\0s\0e\0 \0\xe5\x65 \0\x3d\xd8\x00\xde\r\0\n\0", 24),
         TextEncoding::Utf16LittleEndian, pile},
        {"big endian", QByteArray("\xfe\xff\0K\0\xe4\0s\0e\0 \x65\xe5\0 \xd8\x3d\xde\x00\0\r\0\n", 24),
         TextEncoding::Utf16BigEndian, pile},
        {"just the mark", QByteArray("\xff\xfe"), TextEncoding::Utf16LittleEndian, QString()},
        {"unpaired surrogates", QByteArray("\xff\xfe\x00\xdc" "a\0\x00\xd8", 8), TextEncoding::Utf16LittleEndian,
         QString(QChar(0xdc00)) + u'a' + QChar(0xd800)},
        {"a second mark is text", QByteArray("\xfe\xff\xfe\xff", 4), TextEncoding::Utf16BigEndian, QStringLiteral("\ufeff")},
        {"a mark alone is no UTF-16 in UTF-8", QByteArray("\xef\xbb\xbf\xff\xfe"), TextEncoding::Windows1252,
         QStringLiteral("\u00ef\u00bb\u00bf\u00ff\u00fe")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::detectEncoding(c.bytes), c.encoding);
        const platform::DecodedText decoded = platform::decodeText(c.bytes);
        EXPECT_EQ(decoded.text, c.text);
        EXPECT_EQ(platform::decodeText(c.bytes, c.encoding), c.text);
        const platform::EncodedText encoded = platform::encodeText(decoded.text, decoded.detected);
        EXPECT_EQ(encoded.encoding, c.encoding);
        EXPECT_EQ(encoded.bytes.toHex(' '), c.bytes.toHex(' '));
        EXPECT_EQ(platform::TextEncoder(c.encoding).encodedSize({decoded.text}), c.bytes.size());
    }
}

// Bytes not in the encoding they are said to be in (a file changed by another program) lose
// nothing.
TEST(TextCodec, BytesNotInTheKnownEncodingAreReadAsWindows1252)
{
    for (const TextEncoding known : {TextEncoding::Utf8, TextEncoding::Utf16LittleEndian, TextEncoding::Utf16BigEndian}) {
        SCOPED_TRACE(int(known));
        const QByteArray bytes("\xfe\xff\xe9", 3);
        EXPECT_EQ(platform::decodeText(bytes, known), QStringLiteral("\u00fe\u00ff\u00e9"));
    }
}

// A text is written piece by piece; the pieces make one text with one mark, and the size told
// beforehand is the size written, or more, never less.
TEST(TextCodec, PiecesMakeOneTextWithOneMarkOfTheToldSize)
{
    const QString high(QChar(0xd83d)), low(QChar(0xde00));
    const std::initializer_list<QStringView> rows[] = {
        {u"ab", high, low, u"\r\n"},
        {u"caf\u00e9", u"", u"\u20ac\r\n"},
        {high, u"x", low},
        {u""},
    };
    for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Windows1252,
                                        TextEncoding::Utf16LittleEndian, TextEncoding::Utf16BigEndian}) {
        for (const auto& parts : rows) {
            QString whole;
            for (const QStringView part : parts)
                whole += part;
            if (platform::encodingToWrite(parts, encoding) != encoding)
                continue;
            SCOPED_TRACE(int(encoding));
            SCOPED_TRACE(whole.toStdU16String().size());
            platform::TextEncoder encoder(encoding);
            const qint64 told = encoder.encodedSize(parts);
            QByteArray bytes;
            for (const QStringView part : parts)
                bytes += encoder.encode(part);
            EXPECT_EQ(bytes.toHex(' '), platform::encodeText(whole, encoding).bytes.toHex(' '));
            // UTF-8 cannot hold an unpaired surrogate: it is written as less than it was told.
            if (encoding == TextEncoding::Utf8 && whole.size() == 3 && whole[0].isHighSurrogate())
                EXPECT_GE(told, bytes.size());
            else
                EXPECT_EQ(told, bytes.size());
        }
    }
}

// An odd-length file that begins like a UTF-16 mark is Windows-1252; saved as Windows-1252 it could
// become even and read back as UTF-16, so its text is saved in UTF-8 and reads back the same.
TEST(TextCodec, AWindows1252TextThatBeginsLikeAUtf16MarkIsWrittenAsUtf8)
{
    for (const QByteArray& bytes : {QByteArray("\xff\xfe" "a"), QByteArray("\xfe\xff" "a\r\n")}) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        const platform::DecodedText decoded = platform::decodeText(bytes);
        ASSERT_EQ(decoded.detected, TextEncoding::Windows1252);
        const QString saved = decoded.text + QStringLiteral("\r\n");
        const platform::EncodedText encoded = platform::encodeText(saved, decoded.detected);
        EXPECT_EQ(encoded.encoding, TextEncoding::Utf8);
        EXPECT_EQ(platform::decodeText(encoded.bytes).text, saved);
    }
    EXPECT_EQ(platform::encodingToWrite({u"\u00ff", u"\u00fe"}, TextEncoding::Windows1252), TextEncoding::Utf8);
    EXPECT_EQ(platform::encodingToWrite({u"\u00ff", u"a\u00fe"}, TextEncoding::Windows1252), TextEncoding::Windows1252);
}
