// The notes file, quillet.txt beside the program: reading it into the text box, writing it back,
// and the Save and Revert commands.

#include "platform/application.h"
#include "notes/notes_text.h"
#include "platform/message_box.h"
#include "platform/memory.h"
#include "platform/runtime_error.h"
#include "platform/text_box.h"
#include "platform/text_file.h"
#include "shell/form1.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

std::u16string Form1::notesFilePath() const
{
    return platform::pathInDirectory(rt_.app.programDirectory(), u"quillet.txt");
}

bool Form1::notesFileExists() const
{
    return platform::fileExists(notesFilePath());
}

namespace {

// What the text box needs to hold a file's text, as measured with the Qt text box on 64-bit
// Linux, rounded up: for the file's bytes, its text and the box's copy of it, up to four bytes
// for each byte of the file; for the box's blocks, up to 640 bytes a line; and for laying out the
// longest line, up to 40 bytes a character.
constexpr std::int64_t memoryPerByte = 4;
constexpr std::int64_t memoryPerLine = 640;
constexpr std::int64_t memoryPerCharacterOfALine = 40;

struct Shape {
    std::int64_t lines = 0;
    std::int64_t longestLine = 0;
};

Shape shapeOf(std::string_view bytes)
{
    Shape shape;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
            ++shape.lines;
            shape.longestLine = std::max<std::int64_t>(shape.longestLine, std::int64_t(i - lineStart));
            lineStart = i + 1;
        }
    }
    shape.longestLine = std::max<std::int64_t>(shape.longestLine, std::int64_t(bytes.size() - lineStart));
    return shape;
}

// Throws unless the file's text can be held: asked once before the file is read, for its bytes
// and its text, and once after, with its lines measured. The text box counts its characters in
// an int.
void checkFitsInMemory(std::u16string_view path, std::int64_t size, Shape shape)
{
    if (size < std::numeric_limits<int>::max() &&
        platform::memoryAvailable(memoryPerByte * size + memoryPerLine * shape.lines +
                                  memoryPerCharacterOfALine * shape.longestLine))
        return;
    throw platform::RuntimeError(u"Cannot open " + platform::displayFileName(path) + u": at " + notes::sizeInWords(size) +
                                 u" it is more than Quillet can hold in memory");
}

// The file's text, as its bytes detect it; the bytes are let go before the text goes on.
platform::DecodedText readNotes(std::u16string_view path)
{
    const std::string bytes =
        platform::readFileBytes(path, [path](std::int64_t size) { checkFitsInMemory(path, size, {}); });
    checkFitsInMemory(path, std::int64_t(bytes.size()), shapeOf(bytes));
    return platform::decodeText(bytes);
}

} // namespace

// The text is built once and assigned once, after the whole file has been read; the result is
// that of adding each line to an emptied text box in turn.
void Form1::ReadNotesFile()
{
    platform::DecodedText decoded = readNotes(notesFilePath());
    notesEncoding_ = decoded.detected;
    const std::u16string text = notes::textFromFileText(std::move(decoded.text), CrLf_);
    rt_.text1.setText(text);
}

void Form1::WriteNotesFile()
{
    const std::u16string text = rt_.text1.text();
    notesEncoding_ =
        platform::saveTextAtomically(notesFilePath(), {text, CrLf_}, notesEncoding_);
}

// The notes are written even when the settings cannot be stored: a settings problem must not
// keep the text from its file.
void Form1::mnuSave_Click()
{
    platform::runEveryStep({[this] { SaveSettings(); }, [this] { WriteNotesFile(); }});
}

void Form1::mnuRevert_Click()
{
    if (!notesFileExists()) {
        rt_.messageBox.show(u"Error: quillet.txt not found");
        return;
    }
    // The text box is not emptied first: a file that cannot be read leaves the text, the caret
    // and the encoding as they were, and a successful read replaces the text in one step.
    ReadNotesFile();
}
