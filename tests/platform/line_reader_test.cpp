#include "platform/line_reader.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList linesOf(const QString& text)
{
    QStringList lines;
    platform::LineReader reader(text);
    while (!reader.atEnd())
        lines.append(reader.readLine().toString());
    return lines;
}

} // namespace

TEST(LineReader, LinesEndAtCrLfOrLoneLfAndALoneCrIsACharacter)
{
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n\r\nx\r\n", {"", "", "x"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a\rb\r"}},
        {"a\r\r\nb", {"a\r", "b"}},
        {"\n", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(linesOf(c.text), c.lines) << c.text.toStdString();
}
