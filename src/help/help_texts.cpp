#include "help/help_texts.h"

#include "help/build_settings.h"

#include <QStringList>

namespace help {
namespace {

QString joinRows(const QStringList& rows, const QString& lineBreak)
{
    QString text;
    for (const QString& row : rows)
        text += row + lineBreak;
    return text;
}

} // namespace

QString versionString(const platform::Version& version)
{
    return QStringLiteral("Quillet v%1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision);
}

QString usageText(const QString& lineBreak)
{
    return joinRows(
        {
            QStringLiteral("Quillet is a simple notepad app for"),
            QStringLiteral("your desktop.  "),
            QString(),
            QStringLiteral("It displays the contents of quillet.txt"),
            QStringLiteral("in an editable window on the desktop,"),
            QStringLiteral("as a handy place for a to-do list or"),
            QStringLiteral("other notes, phone numbers etc."),
            QString(),
            QStringLiteral("You'll always find the latest version at:"),
            QStringLiteral(QUILLET_WEB_PAGE) + QLatin1Char('.'),
            QString(),
            QStringLiteral("Quillet.txt, which is a plain ASCII text file,"),
            QStringLiteral("must be in the same directory from which"),
            QStringLiteral("the QUILLET.EXE program is run."),
            QString(),
            QStringLiteral("Quillet needs the Qt 6 shared libraries"),
            QStringLiteral("Core, Gui and Widgets,"),
            QStringLiteral("which the system keeps in " QUILLET_QT_LIBRARY_DIR "."),
            QStringLiteral("Install them with the package manager:"),
            QStringLiteral(QUILLET_QT_INSTALL_COMMAND),
            QString(),
            QStringLiteral("You can contact the author as:"),
            QStringLiteral(QUILLET_EMAIL),
            QString(),
            QStringLiteral("And that's it!"),
            QString(),
        },
        lineBreak);
}

QString aboutText(const platform::Version& version, const QString& lineBreak)
{
    return joinRows(
        {
            versionString(version),
            QStringLiteral("Written by the Quillet authors."),
            QStringLiteral("Copyright (c) 2026 the Quillet authors."),
            QStringLiteral("Free to use, copy and share.  "),
            QString(),
        },
        lineBreak);
}

} // namespace help
