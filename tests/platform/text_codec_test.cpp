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
