#pragma once
// File names as the system holds them, bytes, in the UTF-16 text the program passes around. Bytes
// that are not UTF-8 (a Latin-1 folder name from an old archive) stand in the text as the lone
// surrogates U+DC80..U+DCFF, one for each byte, so that a name goes from bytes to text and back
// unchanged; every file operation of text_file.h takes its bytes from nativeFileName(), and
// displayFileName() shows a byte that is not UTF-8 as U+FFFD.

#include <string>
#include <string_view>

namespace platform {

std::u16string fileNameFromNative(std::string_view bytes);
// A surrogate that is neither half of a pair nor a byte's stand-in is written as "?".
std::string nativeFileName(std::u16string_view name);

} // namespace platform
