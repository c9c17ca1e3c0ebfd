#pragma once
// The seam between the program's own text, std::u16string, and Qt's: views both ways cost
// nothing, a QString from a std::u16string is one copy.

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace platform::qt {

inline std::u16string_view stdView(QStringView text)
{
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

inline QStringView qtView(std::u16string_view text)
{
    return {text.data(), static_cast<qsizetype>(text.size())};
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
