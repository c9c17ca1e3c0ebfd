#include "platform/qt/qt_clock.h"

#include <gtest/gtest.h>

TEST(QtClock, TheTimeLeavesOutTheZoneWithWhatSurroundsIt)
{
    const struct {
        const char* locale;
        const char* format;
    } cases[] = {
        {"es_ES", "H:mm:ss"},      // H:mm:ss (t)
        {"ca_ES", "H:mm:ss"},      // H:mm:ss (t)
        {"eu_ES", "HH:mm:ss"},     // HH:mm:ss (t)
        {"zh_TW", "APh:mm:ss"},    // Bh:mm:ss [t]
        {"be_BY", "HH:mm:ss"},     // HH:mm:ss, t
        {"sq_AL", "h:mm:ss AP"},   // h:mm:ss AP, t
        {"zh_CN", "HH:mm:ss"},     // t HH:mm:ss
        {"bg_BG", "H:mm:ss 'ч'."}, // H:mm:ss 'ч'. t
        {"en_US", "h:mm:ss AP"},
        {"de_DE", "HH:mm:ss"},
        {"ja_JP", "H時mm分ss秒"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(platform::qt::longTimeFormat(QLocale(QString::fromLatin1(c.locale))).toStdString(), c.format);
    }
}
