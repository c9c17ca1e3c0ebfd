#pragma once
// Reads a text one line at a time, as the program's text files are read. A line ends at CR LF
// or at a lone LF, which is not part of the line; a lone CR is an ordinary character. A last
// line without a line end is still read, and the end of the text right after a line end gives
// no further line.

#include <string_view>

namespace platform {

class LineReader {
public:
    explicit LineReader(std::u16string_view text) : rest_(text) {}

    bool atEnd() const { return rest_.empty(); }

    // The caller tests atEnd() first.
    std::u16string_view readLine();

private:
    std::u16string_view rest_;
};

} // namespace platform
