#pragma once
// The byte form of text files. A file that is valid UTF-8 is UTF-8; any other file is a legacy
// 8-bit file in Windows-1252, whose five unassigned bytes decode to the C1 controls of the same
// value, so every byte sequence decodes and encodes back unchanged. A byte-order mark is kept as
// a character, never added or dropped.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform {

enum class TextEncoding { Utf8, Windows1252 };

struct DecodedText {
    QString text;
    TextEncoding encoding;
};

DecodedText decodeText(QByteArrayView bytes);

struct EncodedText {
    QByteArray bytes;
    TextEncoding encoding; // Utf8 where Windows-1252 could not hold every character
};

EncodedText encodeText(QStringView text, TextEncoding preferred);

} // namespace platform
