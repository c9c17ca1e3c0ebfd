#include "platform/ini_text.h"

#include <gtest/gtest.h>

namespace {

// Keys with no section and keys of sections whose names the file's own [General] could be taken
// for come back from the text as they went in.
TEST(IniText, KeysOfASectionNamedLikeGeneralReadBackAsWritten)
{
    const platform::IniValues values = {
        {u"TopLevel", u"top"},
        {u"General/Inner", u"1"},
        {u"general/lower", u"2"},
        {u"GEneral/mixed", u"3"},
        {u"Screen Layout/Font", u"MS Sans Serif"},
    };
    const std::u16string text = platform::iniText(values);
    EXPECT_EQ(platform::parseIniText(text), values);
    EXPECT_NE(text.find(u"[%General]"), std::u16string::npos);
    EXPECT_NE(text.find(u"[%GEneral]"), std::u16string::npos);
}

} // namespace
