// The notes file, quillet.txt beside the program: reading it into the text box, writing it back,
// and the Save and Revert commands.

#include "platform/application.h"
#include "notes/notes_text.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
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

// The caller has emptied the text box. The text is built once and assigned once; the result is
// that of adding each line to the text box in turn.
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

// The notes are written even when the settings cannot be stored: a settings problem must not
// keep the text from its file.
void Form1::mnuSave_Click()
{
    platform::runEveryStep({[this] { SaveSettings(); }, [this] { WriteNotesFile(); }});
}

void Form1::mnuRevert_Click()
{
    if (!notesFileExists()) {
        rt_.messageBox.show(QStringLiteral("Error: quillet.txt not found"));
        return;
    }
    rt_.text1.setText(QString());
    ReadNotesFile();
}
