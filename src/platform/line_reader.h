#pragma once
// Reads a text one line at a time, as the program's text files are read. A line ends at CR LF
// or at a lone LF, which is not part of the line; a lone CR is an ordinary character. A last
// line without a line end is still read, and the end of the text right after a line end gives
// no further line.

#include <QStringView>

namespace platform {

class LineReader {
public:
    explicit LineReader(QStringView text) : rest_(text) {}

    bool atEnd() const { return rest_.isEmpty(); }

    // The caller tests atEnd() first.
    QStringView readLine();

private:
    QStringView rest_;
};

} // namespace platform
