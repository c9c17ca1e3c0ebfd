#pragma once
// Whole-file access for the program's text files. Files are opened and closed within one call;
// every failure throws RuntimeError naming the file and the system's reason. Paths carry the
// system's name as it is: on POSIX systems its bytes, as posix/file_name.h says.

#include "platform/text_codec.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// True for an ordinary file (or a link to one), false for a directory or nothing.
bool fileExists(std::u16string_view path);

// The size in bytes of the opened file (0 for one such as those of /proc, which tell none), handed
// over before a byte is read; a check that throws refuses the read.
using SizeCheck = std::function<void(std::int64_t size)>;

std::string readFileBytes(std::u16string_view path, const SizeCheck& checkSize = {});

// Replaces the file with the parts of a text, one after the other, in the encoding that
// encodingToWrite() gives for the known one; gives the encoding written. The text is encoded
// piece by piece as it is written, so no second copy of it is made.
// Only a regular file is replaced (through a link, the file it leads to), or one created where
// nothing is; a device, FIFO, socket or folder fails the save with nothing written. The save
// writes a new file beside the old one with its owner, group, mode, extended attributes and ACL
// and renames it over the old one, so the old content stays whole until the new one is complete
// on disk. Where that cannot be done (the folder takes no new file, those attributes cannot be
// given, the file has other links) the file is written in place: the room for the new text is
// reserved first, so that a full disk fails with the old content whole, but a crash during the
// write itself can leave the old text partly overwritten.
TextEncoding saveTextAtomically(std::u16string_view path, std::initializer_list<std::u16string_view> parts,
                                TextEncoding known);

// True when the directory holds an entry of that name other than a directory: a file, or a link
// of any kind, even one that leads nowhere.
bool fileEntryExists(std::u16string_view path);

// Removes the file; a link is removed itself, never what it leads to.
void deleteFile(std::u16string_view path);

// Creates the file, which must not exist yet, readable and writable by its owner alone, and
// writes the bytes. Whatever stands at the name, a link included, makes it fail, so the bytes
// can never go to another file. A failure after the file was created leaves it to the caller.
void writeNewFile(std::u16string_view path, std::string_view bytes);

// The file's name for a message, as the user would read it.
std::u16string displayFileName(std::u16string_view path);

// Joins a directory and a file name with this platform's separator.
std::u16string pathInDirectory(std::u16string_view directory, std::u16string_view fileName);

} // namespace platform
