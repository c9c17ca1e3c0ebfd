#pragma once
// Notes-like text for benchmarks: lines of words of one to ten letters, CR LF ended, made the
// same way on every run.

#include <QByteArray>

namespace bench {

// At least `size` bytes; the same array for the same size within a run.
const QByteArray& notesBytes(long long size);

} // namespace bench
