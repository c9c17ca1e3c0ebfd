#include "notes/notes_text.h"

#include "platform/line_reader.h"
#include "platform/qt/std_text.h"

namespace notes {
namespace {

bool hasLoneLineFeed(QStringView text)
{
    for (qsizetype lf = text.indexOf(u'\n'); lf >= 0; lf = text.indexOf(u'\n', lf + 1)) {
        if (lf == 0 || text[lf - 1] != u'\r')
            return true;
    }
    return false;
}

// The text as it builds up when each line read is added to the text box in turn.
QString joinLines(QStringView fileText, const QString& lineBreak)
{
    QString text;
    text.reserve(fileText.size() + fileText.size() / 16);
    platform::LineReader file(platform::qt::stdView(fileText));
    while (!file.atEnd()) {
        const QStringView line = platform::qt::qtView(file.readLine());
        if (text.size() > 0) {
            text += lineBreak;
            text += line;
        }
        if (text.isEmpty())
            text += line;
    }
    return text;
}

} // namespace

QString textFromFileText(QString fileText, const QString& lineBreak)
{
    if (lineBreak != QLatin1String("\r\n") || hasLoneLineFeed(fileText))
        return joinLines(fileText, lineBreak);
    qsizetype firstLine = 0;
    while (QStringView(fileText).sliced(firstLine).startsWith(u"\r\n"))
        firstLine += 2;
    fileText.remove(0, firstLine);
    if (fileText.endsWith(u"\r\n"))
        fileText.chop(2);
    return fileText;
}

} // namespace notes
