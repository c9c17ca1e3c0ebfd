/*
 * Lower-cases UTF-16 text by way of a QString, returning a new string.
 */
#include "platform/qt/qt_text_case.h"

#include "platform/qt/std_text.h"

namespace platform::qt {

std::u16string QtTextCase::toLower(std::u16string_view text) const
{
    return toStdText(qtView(text).toString().toLower());
}

} // namespace platform::qt
