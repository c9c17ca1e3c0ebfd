// The notes file, quillet.txt beside the program: reading it into the text box, writing it back,
// and the Save and Revert commands.

#include "platform/application.h"
#include "notes/notes_text.h"
#include "platform/message_box.h"
#include "platform/text_box.h"
#include "platform/text_file.h"
#include "shell/form1.h"

QString Form1::notesFilePath() const
{
    return platform::pathInDirectory(rt_.app.programDirectory(), QStringLiteral("quillet.txt"));
}

bool Form1::notesFileExists() const
{
    return platform::fileExists(notesFilePath());
}

// The text is built once and assigned once, after the whole file has been read; the result is
// that of adding each line to an emptied text box in turn.
void Form1::ReadNotesFile()
{
    platform::DecodedText decoded = platform::decodeText(platform::readFileBytes(notesFilePath()));
    notesEncoding_ = decoded.encoding;
    rt_.text1.setText(notes::textFromFileText(std::move(decoded.text), CrLf_));
}

void Form1::WriteNotesFile()
{
    const QString text = rt_.text1.text();
    notesEncoding_ = platform::saveTextAtomically(notesFilePath(), {text, CrLf_}, notesEncoding_);
}

void Form1::mnuSave_Click()
{
    SaveSettings();
    WriteNotesFile();
}

void Form1::mnuRevert_Click()
{
    if (!notesFileExists()) {
        rt_.messageBox.show(QStringLiteral("Error: quillet.txt not found"));
        return;
    }
    // The text box is not emptied first: a file that cannot be read leaves the text, the caret
    // and the encoding as they were, and a successful read replaces the text in one step.
    ReadNotesFile();
}
