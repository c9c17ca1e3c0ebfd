#pragma once
// The byte form of text files. A file that is valid UTF-8 is UTF-8; any other file is a legacy
// 8-bit file in Windows-1252, whose five unassigned bytes decode to the C1 controls of the same
// value, so every byte sequence decodes and encodes back unchanged. A byte-order mark is kept as
// a character, never added or dropped.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringEncoder>
#include <QStringView>

namespace platform {

enum class TextEncoding { Utf8, Windows1252 };

struct DecodedText {
    QString text;
    TextEncoding encoding;
};

DecodedText decodeText(QByteArrayView bytes);

// Decodes bytes known to be in the encoding, as a file this program wrote.
QString decodeText(QByteArrayView bytes, TextEncoding encoding);

// True when the encoding can hold every character of the text (UTF-8 holds them all).
bool canEncode(QStringView text, TextEncoding encoding);

// Encodes a text piece by piece as one text: a character split between two pieces is whole.
class TextEncoder {
public:
    explicit TextEncoder(TextEncoding encoding);
    // The caller has made sure, with canEncode(), that the encoding holds the piece.
    QByteArray encode(QStringView piece);

private:
    TextEncoding encoding_;
    QStringEncoder utf8_;
};

struct EncodedText {
    QByteArray bytes;
    TextEncoding encoding; // Utf8 where Windows-1252 could not hold every character
};

EncodedText encodeText(QStringView text, TextEncoding preferred);

} // namespace platform
