#pragma once
// Whole-file access for the program's files, by their full paths. Every failure throws, naming
// the file and the system's reason.

#include "platform/text_file.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform::win32 {

// True for a file, false for a folder or nothing.
bool fileExists(const std::u16string& path);

std::string readFileBytes(const std::u16string& path, const SizeCheck& checkSize = {});

// Replaces the file with the pieces, one after the other: they go to a new file in the same
// folder, which is written through to the disk and then takes the old file's place in one step,
// keeping its attributes and security, so the old content stays whole until the new one is
// complete. Where no file stands yet, the new one is moved to the name. Where the folder takes no
// new file, the file is written in place, after the room for the new text is reserved.
void replaceFileAtomically(const std::u16string& path, std::initializer_list<std::string_view> pieces);

// Creates the file, which must not exist yet, readable and writable by the user alone, and writes
// the bytes. Whatever stands at the name, a link included, makes it fail. A failure after the
// file was created leaves it to the caller.
void writeNewFile(const std::u16string& path, std::string_view bytes);

void deleteFile(const std::u16string& path);

// The directory and the file name joined by "\".
std::u16string pathInDirectory(const std::u16string& directory, const std::u16string& fileName);

} // namespace platform::win32
