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

// Each byte takes at most one unit, as a part of a UTF-8 sequence or as a stand-in of its own.
std::u16string fileNameFromNative(std::string_view bytes)
{
    std::u16string name(bytes.size(), u'\0');
    std::size_t read = 0, written = 0;
    for (;;) {
        const Utf8Prefix run = decodeUtf8Prefix(bytes.substr(read), name.data() + written);
        read += run.bytes;
        written += run.units;
        if (read == bytes.size())
            break;
        name[written++] = char16_t(firstEscape + static_cast<unsigned char>(bytes[read++]) - 0x80);
    }
    name.resize(written);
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
