/*
 * Converts file names between native bytes and QString. fileNameFromNative() walks the bytes and
 * lets sequenceLength() decide whether the next ones are decoded as UTF-8 or a single byte becomes
 * an escape. nativeFileName() and displayFileName() find the escapes again by one shared test: a
 * unit in the escape range with no high surrogate before it.
 */
#include "platform/file_name.h"

namespace platform {
namespace {

constexpr char16_t firstEscape = 0xdc80;

bool isEscape(char16_t c)
{
    return c >= firstEscape && c <= 0xdcff;
}

// The length of the well-formed UTF-8 sequence at the start of the bytes, or 0.
std::size_t sequenceLength(std::string_view bytes)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf; // the range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0)
            low = 0xa0; // no overlong form
        // ED B2 80 would decode to U+DC80, the same unit as the escape of byte 0x80; refused here,
        // its bytes are escaped one by one.
        if (lead == 0xed)
            high = 0x9f; // no surrogate
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0)
            low = 0x90;
        if (lead == 0xf4)
            high = 0x8f; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    // The size is tested first, so a sequence cut short is never read past its end.
    if (bytes.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xbf)
            return 0;
    }
    return length;
}

} // namespace

QString fileNameFromNative(std::string_view bytes)
{
    QString name;
    name.reserve(qsizetype(bytes.size()));
    while (!bytes.empty()) {
        const std::size_t length = sequenceLength(bytes);
        if (length == 0) {
            // ASCII never gets here, so the unit stays within the escape range: byte 0xE9 gives
            // 0xDCE9.
            name += QChar(char16_t(firstEscape + static_cast<unsigned char>(bytes[0]) - 0x80));
            bytes.remove_prefix(1);
        } else {
            name += QString::fromUtf8(bytes.data(), qsizetype(length));
            bytes.remove_prefix(length);
        }
    }
    return name;
}

std::string nativeFileName(const QString& name)
{
    std::string bytes;
    bytes.reserve(std::size_t(name.size()));
    qsizetype start = 0; // of the run of ordinary characters
    const auto flush = [&](qsizetype end) {
        const QByteArray run = QStringView(name).sliced(start, end - start).toUtf8();
        bytes.append(run.constData(), std::size_t(run.size()));
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        // After a high surrogate the unit is half of a pair, as in U+1F480 (D83D DC80), and stays
        // in the run.
        if (isEscape(c) && (i == 0 || !name[i - 1].isHighSurrogate())) {
            flush(i);
            bytes += char(c - firstEscape + 0x80);
            start = i + 1;
        }
    }
    flush(name.size());
    return bytes;
}

QString displayFileName(const QString& name)
{
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // The replacement is no high surrogate, so changing units in place does not upset the test
        // of the next one.
        if (isEscape(shown[i].unicode()) && (i == 0 || !shown[i - 1].isHighSurrogate()))
            shown[i] = QChar(QChar::ReplacementCharacter);
    }
    return shown;
}

} // namespace platform
