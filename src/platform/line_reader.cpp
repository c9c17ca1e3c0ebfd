/*
 * Hands out lines as views into the caller's text, which must outlive them.
 */
#include "platform/line_reader.h"

namespace platform {

std::u16string_view LineReader::readLine()
{
    const std::size_t lf = rest_.find(u'\n');
    if (lf == std::u16string_view::npos) {
        const std::u16string_view line = rest_;
        rest_ = {};
        return line;
    }
    // With lf at 0 there is no unit before it to test.
    const std::size_t length = lf > 0 && rest_[lf - 1] == u'\r' ? lf - 1 : lf;
    const std::u16string_view line = rest_.substr(0, length);
    rest_.remove_prefix(lf + 1);
    return line;
}

} // namespace platform
