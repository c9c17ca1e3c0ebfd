/*
 * Carries plain text to and from the system clipboard; line breaks are converted here only on the
 * way out.
 */
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/std_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform::qt {

void QtClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::setText(const std::u16string& text)
{
    // The clipboard takes ownership of the object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(plainTextMimeData(toQString(text)));
}

std::u16string QtClipboard::text() const
{
    return toStdText(QGuiApplication::clipboard()->text());
}

// Other programs here expect the system's own line break, LF.
QMimeData* plainTextMimeData(const QString& text)
{
    auto* data = new QMimeData;
    QString lines = text;
    // A lone CR or LF stays as it is.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    data->setText(lines);
    return data;
}

} // namespace platform::qt
