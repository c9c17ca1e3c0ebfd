// The conversions between the settings' text and numbers. Any text converts or is refused without
// a crash; a number read from text is finite and in range, and writes back to a text that reads
// as the same number. Any finite single-precision value, and any 16-bit integer, written as text
// reads back bit for bit (the input's first bytes give one of each).

#include "platform/conversions.h"
#include "platform/qt/std_text.h"

#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using platform::qt::stdView;
using platform::qt::toQString;

void check(bool holds, const char* what, const QString& text)
{
    if (!holds) {
        std::fprintf(stderr, "%s: [%s]\n", what, qPrintable(text));
        std::abort();
    }
}

bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void checkText(const QString& text)
{
    if (const std::optional<float> single = platform::textToSingle(stdView(text))) {
        check(std::isfinite(*single), "textToSingle gave a number that is not finite", text);
        const QString written = toQString(platform::singleToText(*single));
        const std::optional<float> again = platform::textToSingle(stdView(written));
        check(again && sameBits(*again, *single), "a single read from text does not read back", written);
    }
    if (const std::optional<std::int16_t> integer = platform::textToInt16(stdView(text))) {
        const std::optional<std::int16_t> again = platform::textToInt16(platform::int16ToText(*integer));
        check(again == integer, "a 16-bit integer read from text does not read back", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* chars = reinterpret_cast<const char*>(data);
    checkText(QString::fromUtf8(chars, qsizetype(size)));
    checkText(QString::fromLatin1(chars, qsizetype(size)));

    if (size >= sizeof(float)) {
        float value;
        std::memcpy(&value, data, sizeof value);
        const QString written = toQString(platform::singleToText(value));
        const std::optional<float> again = platform::textToSingle(stdView(written));
        if (std::isfinite(value))
            check(again && sameBits(*again, value), "a finite single does not read back", written);
        else
            check(!again, "a single that is not finite reads back", written);
        // Spaces around a number, as a hand-edited file may have them, are allowed.
        if (std::isfinite(value))
            check(platform::textToSingle(stdView(QLatin1Char(' ') + written + QLatin1Char('\t'))).has_value(),
                  "a written single with spaces around it does not read", written);
    }
    if (size >= sizeof(std::int16_t)) {
        std::int16_t value;
        std::memcpy(&value, data, sizeof value);
        check(platform::textToInt16(platform::int16ToText(value)) == value, "a 16-bit integer does not read back",
              toQString(platform::int16ToText(value)));
    }
    return 0;
}
