#include "platform/qt/qt_clock.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace platform::qt {

QString QtClock::shortDate() const
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

QString QtClock::longTime() const
{
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    static const QRegularExpression timeZone(QStringLiteral("\\s*t+\\s*"));
    format.replace(timeZone, QStringLiteral(" "));
    return QLocale::system().toString(QTime::currentTime(), format.trimmed());
}

} // namespace platform::qt
