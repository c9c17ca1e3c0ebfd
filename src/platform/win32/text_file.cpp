// Whole-file access on Windows: paths are the system's own UTF-16 names, the operations those of
// win32_files.h.

#include "platform/text_file.h"

#include "platform/win32/win32_files.h"

namespace platform {

bool fileExists(std::u16string_view path)
{
    return win32::fileExists(std::u16string(path));
}

std::string readFileBytes(std::u16string_view path, const SizeCheck& checkSize)
{
    return win32::readFileBytes(std::u16string(path), checkSize);
}

// The text is encoded whole before the file is touched, so an encoding cannot fail half-way.
TextEncoding saveTextAtomically(std::u16string_view path, std::initializer_list<std::u16string_view> parts,
                                TextEncoding known)
{
    const TextEncoding encoding = encodingToWrite(parts, known);
    TextEncoder encoder(encoding);
    std::string bytes;
    bytes.reserve(std::size_t(encoder.encodedSize(parts)));
    for (const std::u16string_view part : parts)
        bytes += encoder.encode(part);
    bytes += encoder.finish();
    win32::replaceFileAtomically(std::u16string(path), {bytes});
    return encoding;
}

// The system's attributes are the entry's own, a link's included, so an entry that is no folder
// is what both ask for.
bool fileEntryExists(std::u16string_view path)
{
    return fileExists(path);
}

void deleteFile(std::u16string_view path)
{
    win32::deleteFile(std::u16string(path));
}

void writeNewFile(std::u16string_view path, std::string_view bytes)
{
    win32::writeNewFile(std::u16string(path), bytes);
}

std::u16string displayFileName(std::u16string_view path)
{
    return std::u16string(path);
}

std::u16string pathInDirectory(std::u16string_view directory, std::u16string_view fileName)
{
    return win32::pathInDirectory(std::u16string(directory), std::u16string(fileName));
}

} // namespace platform
