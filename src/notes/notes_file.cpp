// The notes file, quillet.txt beside the program: reading it into the text box, writing it back,
// and the Save and Revert commands.

#include "platform/application.h"
#include "platform/line_reader.h"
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

// Builds the text once and assigns it once; the result is that of adding each line to the text
// box in turn. Empty lines before the first non-empty one add nothing.
void Form1::ReadNotesFile()
{
    platform::DecodedText decoded = platform::decodeText(platform::readFileBytes(notesFilePath()));
    notesEncoding_ = decoded.encoding;
    QString text = rt_.text1.text();
    text.reserve(decoded.text.size() + decoded.text.size() / 16);
    platform::LineReader file(decoded.text);
    while (!file.atEnd()) {
        const QStringView line = file.readLine();
        if (text.size() > 0) {
            text += CrLf_;
            text += line;
        }
        if (text.isEmpty())
            text += line;
    }
    decoded.text.clear();
    text.squeeze();
    rt_.text1.setText(text);
}

void Form1::WriteNotesFile()
{
    const platform::EncodedText encoded = platform::encodeText(rt_.text1.text() + CrLf_, notesEncoding_);
    platform::writeFileAtomically(notesFilePath(), encoded.bytes);
    notesEncoding_ = encoded.encoding;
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
    rt_.text1.setText(QString());
    ReadNotesFile();
}
