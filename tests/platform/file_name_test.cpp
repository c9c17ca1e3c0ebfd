/*
 * Checks file names as strings: native bytes to name, name back to the same bytes, and name to the
 * text shown in messages.
 */
#include "platform/file_name.h"

#include <gtest/gtest.h>

// Every byte sequence is a name that goes to a string and back unchanged; what is not UTF-8 shows
// as U+FFFD in messages.
TEST(FileName, AnyBytesComeBackUnchangedAndShowAsBestTheyCan)
{
    struct Case {
        const char* what;
        std::string bytes;
        QString shown;
    };
    const Case cases[] = {
        {"ASCII", "/srv/notes", QStringLiteral("/srv/notes")},
        {"UTF-8", "/srv/caf\xc3\xa9 \xf0\x9f\x98\x80", QStringLiteral("/srv/caf\u00e9 \U0001f600")},
        {"Latin-1", "/srv/caf\xe9/K\xe4se", QStringLiteral("/srv/caf\ufffd/K\ufffdse")},
        {"cut short", "a\xe2\x82", QStringLiteral("a\ufffd\ufffd")},
        {"overlong", "\xc0\xaf", QStringLiteral("\ufffd\ufffd")},
        {"a surrogate in UTF-8", "\xed\xa0\x80", QStringLiteral("\ufffd\ufffd\ufffd")},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", QStringLiteral("\ufffd\ufffd\ufffd\ufffd")},
        {"every high byte", [] {
             // In rising order these 128 bytes form no valid UTF-8: the continuation bytes 0x80 to
             // 0xBF have no lead byte before them, and no lead byte after them is followed by a
             // continuation byte. Each one shows as its own U+FFFD.
             std::string all;
             for (int byte = 0x80; byte < 0x100; ++byte)
                 all += char(byte);
             return all;
         }(), QString(0x80, QChar(QChar::ReplacementCharacter))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = platform::fileNameFromNative(c.bytes);
        EXPECT_EQ(platform::nativeFileName(name), c.bytes);
        EXPECT_EQ(platform::displayFileName(name), c.shown);
    }
}
