#include "platform/ini_text.h"

namespace platform {
namespace {

bool isHexDigit(char16_t u)
{
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

int hexValue(char16_t u)
{
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    return (u | 0x20) - u'a' + 10;
}

// Letters, digits, "_", "-" and "." stand for themselves, "/" (a key within a key) is written
// "\", anything else as %XX or %UXXXX.
void appendKey(QString& ini, QStringView key)
{
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (u == u'/')
            ini += QLatin1Char('\\');
        else if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
                 u == u'_' || u == u'-' || u == u'.')
            ini += c;
        else if (u <= 0xff)
            ini += QStringLiteral("%%1").arg(uint(u), 2, 16, QLatin1Char('0')).toUpper();
        else
            ini += QStringLiteral("%U%1").arg(uint(u), 4, 16, QLatin1Char('0')).toUpper();
    }
}

QString keyFromIni(QStringView ini)
{
    QString key;
    for (qsizetype i = 0; i < ini.size(); ++i) {
        const char16_t u = ini[i].unicode();
        const qsizetype digits = i + 1 < ini.size() && ini[i + 1] == QLatin1Char('U') ? 4 : 2;
        const qsizetype from = i + 1 + (digits == 4 ? 1 : 0);
        bool escaped = u == u'%' && from + digits <= ini.size();
        for (qsizetype d = 0; escaped && d < digits; ++d)
            escaped = isHexDigit(ini[from + d].unicode());
        if (escaped) {
            uint value = 0;
            for (qsizetype d = 0; d < digits; ++d)
                value = value * 16 + uint(hexValue(ini[from + d].unicode()));
            key += QChar(char16_t(value));
            i = from + digits - 1;
        } else {
            key += u == u'\\' ? QChar(u'/') : ini[i];
        }
    }
    return key;
}

bool isLoneSurrogate(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate())
        return i + 1 >= text.size() || !text[i + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !text[i - 1].isHighSurrogate();
    return false;
}

// Control characters and halves of surrogate pairs escaped, the whole quoted where it holds ";",
// "," or "=" or begins or ends with a space. "@" starts a typed value, so a text that begins with
// it has it doubled, and one that holds a NUL is written @String(...).
void appendValue(QString& ini, const QString& value)
{
    QString text = value;
    if (value.contains(QChar(u'\0')))
        text = QLatin1String("@String(") + value + QLatin1Char(')');
    else if (value.startsWith(QLatin1Char('@')))
        text.prepend(QLatin1Char('@'));
    QString escaped;
    bool needsQuotes = false;
    bool escapeNextIfHexDigit = false; // the escape before it would take it in
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        needsQuotes = needsQuotes || u == u';' || u == u',' || u == u'=';
        if (escapeNextIfHexDigit && isHexDigit(u)) {
            escaped += QStringLiteral("\\x%1").arg(uint(u), 0, 16);
            continue;
        }
        escapeNextIfHexDigit = false;
        switch (u) {
        case u'\0': escaped += QLatin1String("\\0"); escapeNextIfHexDigit = true; break;
        case u'\a': escaped += QLatin1String("\\a"); break;
        case u'\b': escaped += QLatin1String("\\b"); break;
        case u'\f': escaped += QLatin1String("\\f"); break;
        case u'\n': escaped += QLatin1String("\\n"); break;
        case u'\r': escaped += QLatin1String("\\r"); break;
        case u'\t': escaped += QLatin1String("\\t"); break;
        case u'\v': escaped += QLatin1String("\\v"); break;
        case u'"':
        case u'\\':
            escaped += QLatin1Char('\\');
            escaped += c;
            break;
        default:
            if (u <= 0x1f || isLoneSurrogate(text, i)) {
                escaped += QStringLiteral("\\x%1").arg(uint(u), 0, 16);
                escapeNextIfHexDigit = true;
            } else {
                escaped += c;
            }
        }
    }
    if (needsQuotes || escaped.startsWith(QLatin1Char(' ')) || escaped.endsWith(QLatin1Char(' ')))
        escaped = QLatin1Char('"') + escaped + QLatin1Char('"');
    ini += escaped;
}

bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The items of a value: quotes group, backslash escapes, unquoted spaces around an item are
// dropped, "," outside quotes separates items and ";" outside quotes begins a comment.
QStringList valueItemsFromIni(QStringView ini)
{
    QStringList items;
    QString item;
    QString spaces; // unquoted spaces, kept only when more of the item follows
    bool quoted = false;
    bool started = false;
    const auto add = [&](QChar c) {
        item += spaces;
        spaces.clear();
        item += c;
    };
    qsizetype i = 0;
    for (; i < ini.size(); ++i) {
        const QChar c = ini[i];
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            item += spaces;
            spaces.clear();
            started = true;
        } else if (c == QLatin1Char('\\') && i + 1 < ini.size()) {
            const char16_t e = ini[++i].unicode();
            started = true;
            switch (e) {
            case u'a': add(QChar(u'\a')); break;
            case u'b': add(QChar(u'\b')); break;
            case u'f': add(QChar(u'\f')); break;
            case u'n': add(QChar(u'\n')); break;
            case u'r': add(QChar(u'\r')); break;
            case u't': add(QChar(u'\t')); break;
            case u'v': add(QChar(u'\v')); break;
            case u'x': {
                uint value = 0;
                while (i + 1 < ini.size() && isHexDigit(ini[i + 1].unicode()))
                    value = (value * 16 + uint(hexValue(ini[++i].unicode()))) & 0xffff;
                add(QChar(char16_t(value)));
                break;
            }
            default:
                if (e >= u'0' && e <= u'7') {
                    uint value = e - u'0';
                    for (int d = 0; d < 2 && i + 1 < ini.size() && ini[i + 1] >= QLatin1Char('0') &&
                                    ini[i + 1] <= QLatin1Char('7');
                         ++d)
                        value = value * 8 + (ini[++i].unicode() - u'0');
                    add(QChar(char16_t(value)));
                } else {
                    add(QChar(e));
                }
            }
        } else if (!quoted && c == QLatin1Char(',')) {
            items.append(item);
            item.clear();
            spaces.clear();
            started = false;
        } else if (!quoted && c == QLatin1Char(';')) {
            break;
        } else if (!quoted && isSpace(c)) {
            if (started)
                spaces += c;
        } else {
            add(c);
            started = true;
        }
    }
    items.append(item);
    return items;
}

// Only blanks and a CR before the line end are trimmed: a value may well end with another space.
QStringView trimmedLine(QStringView line)
{
    const auto blank = [](QChar c) { return isSpace(c) || c == QLatin1Char('\r'); };
    while (!line.isEmpty() && blank(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && blank(line.back()))
        line.chop(1);
    return line;
}

// As QSettings has it: no "/" at either end, and none doubled.
QString normalizedKey(const QString& key)
{
    return key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

} // namespace

QMap<QString, QString> parseIniText(QStringView text)
{
    QMap<QString, QString> values;
    QString section;
    for (QStringView line : text.tokenize(QLatin1Char('\n'))) {
        line = trimmedLine(line);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            const QStringView name = trimmedLine(line.sliced(1, (close < 0 ? line.size() : close) - 1));
            if (name.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare(QLatin1String("%General"), Qt::CaseInsensitive) == 0)
                section = QStringLiteral("General");
            else
                section = keyFromIni(name);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString key = normalizedKey(
            section.isEmpty() ? keyFromIni(trimmedLine(line.first(equals)))
                              : section + QLatin1Char('/') + keyFromIni(trimmedLine(line.first(equals))));
        if (key.isEmpty())
            continue;
        const QStringList items = valueItemsFromIni(line.sliced(equals + 1));
        QString value = items.join(QLatin1Char(','));
        if (items.size() == 1 && value.startsWith(QLatin1Char('@'))) {
            if (value == QLatin1String("@Invalid()"))
                continue;
            if (value.startsWith(QLatin1String("@@")))
                value.remove(0, 1);
            else if (value.startsWith(QLatin1String("@String(")) && value.endsWith(QLatin1Char(')')))
                value = value.sliced(8, value.size() - 9);
            else if (value.startsWith(QLatin1String("@ByteArray(")) && value.endsWith(QLatin1Char(')')))
                value = value.sliced(11, value.size() - 12);
        }
        values.insert(key, value);
    }
    return values;
}

// Each section in a [section] of its own; keys with no section go to [General], and a section
// that is itself called General is written [%General].
QString iniText(const QMap<QString, QString>& values)
{
    QMap<QString, QMap<QString, QString>> sections;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        sections[section].insert(slash < 0 ? it.key() : it.key().mid(slash + 1), it.value());
    }
    QString ini;
    for (auto section = sections.begin(); section != sections.end(); ++section) {
        if (!ini.isEmpty())
            ini += QLatin1Char('\n');
        QString name;
        appendKey(name, section.key());
        if (name.isEmpty())
            name = QStringLiteral("General");
        else if (name.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
            name.prepend(QLatin1Char('%'));
        ini += QLatin1Char('[') + name + QLatin1String("]\n");
        for (auto entry = section->begin(); entry != section->end(); ++entry) {
            appendKey(ini, entry.key());
            ini += QLatin1Char('=');
            appendValue(ini, entry.value());
            ini += QLatin1Char('\n');
        }
    }
    return ini;
}

} // namespace platform
