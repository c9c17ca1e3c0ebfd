// The settings file's text. Any bytes parse without a crash, and what was parsed, written and
// parsed again is the same. The input read as alternate keys and values (separated by U+0001)
// written and parsed gives those keys and values back, keys in their normal form (no empty part
// between slashes).

#include "platform/ini_text.h"
#include "platform/qt/std_text.h"

#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool holds, const char* what, const QString& ini)
{
    if (!holds) {
        std::fprintf(stderr, "%s; the file:\n%s\n", what, qPrintable(ini));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    using platform::qt::stdView;
    using platform::qt::toQString;
    const platform::IniValues parsed = platform::parseIniText(stdView(input));
    const std::u16string written = platform::iniText(parsed);
    check(platform::parseIniText(written) == parsed, "a parsed file, written, parses otherwise", toQString(written));

    platform::IniValues values;
    const QStringList parts = input.split(QChar(1));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString key = parts[i].split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
        if (!key.isEmpty())
            values.insert_or_assign(platform::qt::toStdText(key), platform::qt::toStdText(parts[i + 1]));
    }
    const std::u16string ini = platform::iniText(values);
    check(platform::parseIniText(ini) == values, "written values parse otherwise", toQString(ini));
    return 0;
}
