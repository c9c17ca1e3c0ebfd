/*
 * Builds the program's help strings from fixed rows of text, build settings and a version passed
 * in. The usage and About texts both hand their rows and the caller's line break to one joining
 * helper, and the About text takes its first row from the function that formats the version.
 * Nothing is kept between calls, so they can come in any order.
 */
#include "help/help_texts.h"

#include "help/build_settings.h"
#include "platform/conversions.h"

#include <initializer_list>

namespace help {
namespace {

// The break follows the last row too: rows "a" and "b" with CR LF give six characters, and an
// empty list gives an empty text.
std::u16string joinRows(std::initializer_list<std::u16string_view> rows, std::u16string_view lineBreak)
{
    std::u16string text;
    for (const std::u16string_view row : rows) {
        text += row;
        text += lineBreak;
    }
    return text;
}

} // namespace

std::u16string versionString(const platform::Version& version)
{
    return u"Quillet v" + platform::int16ToText(version.major) + u'.' + platform::int16ToText(version.minor)
        + u'.' + platform::int16ToText(version.revision);
}

std::u16string usageText(std::u16string_view lineBreak)
{
    return joinRows(
        {
            u"Quillet is a simple notepad app for",
            u"your desktop.  ",
            u"",
            u"It displays the contents of quillet.txt",
            u"in an editable window on the desktop,",
            u"as a handy place for a to-do list or",
            u"other notes, phone numbers etc.",
            u"",
            u"You'll always find the latest version at:",
            u"" QUILLET_WEB_PAGE ".",
            u"",
            u"Quillet.txt, which is a plain ASCII text file,",
            u"must be in the same directory from which",
            u"the QUILLET.EXE program is run.",
            u"",
            u"" QUILLET_RUNTIME_NOTICE_1,
            u"" QUILLET_RUNTIME_NOTICE_2,
            u"" QUILLET_RUNTIME_NOTICE_3,
            u"" QUILLET_RUNTIME_NOTICE_4,
            u"" QUILLET_RUNTIME_NOTICE_5,
            u"",
            u"You can contact the author as:",
            u"" QUILLET_EMAIL,
            u"",
            u"And that's it!",
            u"",
        },
        lineBreak);
}

std::u16string aboutText(const platform::Version& version, std::u16string_view lineBreak)
{
    // The row list holds only a view of this string, so it has to live until joinRows has copied
    // the rows.
    const std::u16string title = versionString(version);
    return joinRows(
        {
            title,
            u"Written by the Quillet authors.",
            u"Copyright (c) 2026 the Quillet authors.",
            u"Free to use, copy and share.  ",
            u"",
        },
        lineBreak);
}

} // namespace help
