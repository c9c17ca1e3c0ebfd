#include "platform/posix/file_name.h"
#include "platform/text_file.h"

#include <gtest/gtest.h>

// Every byte sequence is a name that goes to a string and back unchanged; what is not UTF-8 shows
// as U+FFFD in messages.
TEST(FileName, AnyBytesComeBackUnchangedAndShowAsBestTheyCan)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::u16string shown;
    };
    const Case cases[] = {
        {"ASCII", "/srv/notes", u"/srv/notes"},
        {"UTF-8", "/srv/caf\xc3\xa9 \xf0\x9f\x98\x80", u"/srv/caf\u00e9 \U0001f600"},
        {"Latin-1", "/srv/caf\xe9/K\xe4se", u"/srv/caf\ufffd/K\ufffdse"},
        {"Latin-1 after a long run of ASCII", "/home/someone/Documents/caf\xe9", u"/home/someone/Documents/caf\ufffd"},
        {"cut short", "a\xe2\x82", u"a\ufffd\ufffd"},
        {"overlong", "\xc0\xaf", u"\ufffd\ufffd"},
        {"a surrogate in UTF-8", "\xed\xa0\x80", u"\ufffd\ufffd\ufffd"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", u"\ufffd\ufffd\ufffd\ufffd"},
        {"every high byte", [] {
             std::string all;
             for (int byte = 0x80; byte < 0x100; ++byte)
                 all += char(byte);
             return all;
         }(), std::u16string(0x80, u'\ufffd')},
        // A byte-order mark is a character of the name like any other, wherever it stands.
        {"byte-order marks", "\xef\xbb\xbfnotes/\xef\xbb\xbf", u"\ufeffnotes/\ufeff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::u16string name = platform::fileNameFromNative(c.bytes);
        EXPECT_EQ(platform::nativeFileName(name), c.bytes);
        EXPECT_EQ(platform::displayFileName(name), c.shown);
    }
}

// A surrogate that no byte stands for, and that has no other half, has no bytes of its own.
TEST(FileName, AnUnpairedSurrogateIsAQuestionMark)
{
    EXPECT_EQ(platform::nativeFileName(u"a\xd800" u"b\xdbff"), "a?b?");
    EXPECT_EQ(platform::nativeFileName(u"\xd83d\xdc80"), "\xf0\x9f\x92\x80"); // a pair, not a stand-in
}
