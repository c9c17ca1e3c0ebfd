#include "platform/qt/qt_text_box.h"
#include "platform/qt/std_text.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

// A tab-aligned list lines up on screen as on paper: stops every eight average characters.
TEST(TextBoxTabs, StopsFollowTheFontAtEveryChange)
{
    platform::qt::QtTextBox box(nullptr);
    EXPECT_DOUBLE_EQ(box.tabStopDistance(), 8 * QFontMetricsF(box.font()).averageCharWidth());
    for (const float size : {8.0f, 24.0f}) {
        box.setFontName(u"Courier New");
        box.setFontSize(size);
        SCOPED_TRACE(size);
        EXPECT_DOUBLE_EQ(box.tabStopDistance(), 8 * QFontMetricsF(box.font()).averageCharWidth());
    }
}
