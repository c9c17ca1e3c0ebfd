/*
 * Writes the current date and time in the forms of one locale. The time's pattern is edited first:
 * longTimeFormat copies it character by character, dropping the zone field with its brackets and
 * separators, and longTime formats with what is left.
 */
#include "platform/qt/qt_clock.h"

#include "platform/qt/std_text.h"

#include <QDateTime>

namespace platform::qt {
namespace {

bool isOpening(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char('[');
}

bool isClosing(QChar c)
{
    return c == QLatin1Char(')') || c == QLatin1Char(']');
}

bool partsFields(QChar c)
{
    return c.isSpace() || c == QLatin1Char(',');
}

void chopWhile(QString& text, bool (*test)(QChar))
{
    while (!text.isEmpty() && test(text.back()))
        text.chop(1);
}

} // namespace

QString longTimeFormat(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // Quoted text is literal, so a t or B inside it is copied; a doubled quote toggles twice
        // and changes nothing.
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || (c != QLatin1Char('t') && c != QLatin1Char('B'))) {
            kept.append(c);
            continue;
        }
        if (c == QLatin1Char('B')) {
            // A day period field that Qt's forms do not know; its own AM/PM field says the same.
            kept.append(QStringLiteral("AP"));
            continue;
        }
        while (i + 1 < format.size() && format[i + 1] == QLatin1Char('t'))
            ++i;
        chopWhile(kept, [](QChar ch) { return ch.isSpace(); });
        // With "HH:mm:ss (t)" the opening bracket goes here, the closing one is skipped, and the
        // space before them is chopped below, leaving "HH:mm:ss".
        if (!kept.isEmpty() && isOpening(kept.back())) {
            kept.chop(1);
            while (i + 1 < format.size() && (format[i + 1].isSpace() || isClosing(format[i + 1])))
                ++i;
        }
        chopWhile(kept, partsFields);
        // A field at the front, as in "t HH:mm", has its separator after it instead.
        if (kept.isEmpty()) {
            while (i + 1 < format.size() && partsFields(format[i + 1]))
                ++i;
        }
    }
    return kept.trimmed();
}

std::u16string QtClock::shortDate() const
{
    return toStdText(locale_.toString(QDate::currentDate(), QLocale::ShortFormat));
}

std::u16string QtClock::longTime() const
{
    return toStdText(locale_.toString(QTime::currentTime(), longTimeFormat(locale_)));
}

} // namespace platform::qt
