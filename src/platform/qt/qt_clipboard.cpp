#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform::qt {

void QtClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

// Other programs here expect the platform's own line break on the clipboard.
void QtClipboard::setText(const QString& text)
{
#ifdef Q_OS_WIN
    QGuiApplication::clipboard()->setText(text);
#else
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QGuiApplication::clipboard()->setText(lines);
#endif
}

QString QtClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

} // namespace platform::qt
