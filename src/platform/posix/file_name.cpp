#include "platform/posix/file_name.h"
#include "platform/text_file.h"

#include "platform/text_codec.h"

namespace platform {
namespace {

constexpr char16_t firstEscape = 0xdc80;

// A byte's stand-in, unless it is the second half of a pair.
bool isEscapeAt(std::u16string_view name, std::size_t i)
{
    return name[i] >= firstEscape && name[i] <= 0xdcff && (i == 0 || !isHighSurrogate(name[i - 1]));
}

} // namespace

std::u16string fileNameFromNative(std::string_view bytes)
{
    std::u16string name;
    name.reserve(bytes.size());
    std::size_t runStart = 0; // of the run of UTF-8 sequences
    const auto flush = [&](std::size_t end) {
        name += decodeText(bytes.substr(runStart, end - runStart), TextEncoding::Utf8);
    };
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = utf8SequenceLength(bytes.substr(i));
        if (length > 0) {
            i += length;
            continue;
        }
        flush(i);
        name += char16_t(firstEscape + static_cast<unsigned char>(bytes[i]) - 0x80);
        runStart = ++i;
    }
    flush(bytes.size());
    return name;
}

std::string nativeFileName(std::u16string_view name)
{
    std::string bytes;
    bytes.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t c = name[i];
        if (isEscapeAt(name, i)) {
            bytes += char(c - firstEscape + 0x80);
        } else if (isHighSurrogate(c) && i + 1 < name.size() && isLowSurrogate(name[i + 1])) {
            appendUtf8(bytes, pairValue(c, name[i + 1]));
            ++i;
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            bytes += '?';
        } else {
            appendUtf8(bytes, c);
        }
    }
    return bytes;
}

std::u16string displayFileName(std::u16string_view name)
{
    std::u16string shown(name);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (isEscapeAt(name, i))
            shown[i] = 0xfffd;
    }
    return shown;
}

} // namespace platform
