#pragma once
// File names as the system holds them, bytes, in the QString the program passes around. Bytes
// that are not UTF-8 (a Latin-1 folder name from an old archive) stand in the string as the lone
// surrogates U+DC80..U+DCFF, one for each byte, so that a name goes from bytes to string and back
// unchanged; every file operation of text_file.h takes its bytes from nativeFileName().

#include <QString>
#include <string>
#include <string_view>

namespace platform {

QString fileNameFromNative(std::string_view bytes);
std::string nativeFileName(const QString& name);

// The name for a message: a byte that is not UTF-8 shows as U+FFFD.
QString displayFileName(const QString& name);

} // namespace platform
