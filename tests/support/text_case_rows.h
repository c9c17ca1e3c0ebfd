#pragma once
// What every platform's lower-casing must do, checked on each backend's own: letters of every
// script lowered, beyond the basic plane too, and everything else left as it is.

#include "platform/text_case.h"

#include <gtest/gtest.h>
#include <string_view>

namespace support {

inline void expectLowerCasesEveryScriptAndLeavesTheRestAlone(const platform::TextCase& textCase)
{
    const struct {
        const char* name;
        std::u16string_view text, lower;
    } rows[] = {
        {"ascii", u"/Home/NOTES/Quillet.TXT on 12/21/98 at 2:05:09 PM",
         u"/home/notes/quillet.txt on 12/21/98 at 2:05:09 pm"},
        {"latin", u"\u00c4RGER \u00c9T\u00c9", u"\u00e4rger \u00e9t\u00e9"},
        {"greek and cyrillic", u"\u03a9\u03a3 \u0416\u042f", u"\u03c9\u03c3 \u0436\u044f"},
        {"beyond the basic plane", u"\U00010400", u"\U00010428"},
        {"no case", u"\u6587 \u0645 12:00", u"\u6587 \u0645 12:00"},
        {"empty", u"", u""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(textCase.toLower(row.text), row.lower);
    }
}

} // namespace support
