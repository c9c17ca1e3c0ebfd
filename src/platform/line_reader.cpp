#include "platform/line_reader.h"

namespace platform {

QStringView LineReader::readLine()
{
    const qsizetype lf = rest_.indexOf(QLatin1Char('\n'));
    if (lf < 0) {
        const QStringView line = rest_;
        rest_ = {};
        return line;
    }
    const qsizetype length = lf > 0 && rest_[lf - 1] == QLatin1Char('\r') ? lf - 1 : lf;
    const QStringView line = rest_.first(length);
    rest_ = rest_.sliced(lf + 1);
    return line;
}

} // namespace platform
