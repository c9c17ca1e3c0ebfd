#pragma once
// The seam between the program's own text, std::u16string, and Qt's: views both ways and a
// wrapped buffer cost nothing, a QString or std::u16string of the other's text is one copy.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace platform::qt {

inline std::u16string_view stdView(QStringView text)
{
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

inline std::string_view bytesView(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

inline QStringView qtView(std::u16string_view text)
{
    return {text.data(), static_cast<qsizetype>(text.size())};
}

// A QString over the text's own buffer, no copy: for a callee that copies what it keeps, while
// the buffer lives.
inline QString wrapped(std::u16string_view text)
{
    return QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

inline QString toQString(std::u16string_view text)
{
    return qtView(text).toString();
}

inline std::u16string toStdText(QStringView text)
{
    return std::u16string(stdView(text));
}

} // namespace platform::qt
