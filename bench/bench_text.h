#pragma once
// Notes-like text for benchmarks: lines of words of one to ten letters, CR LF ended, made the
// same way on every run.

#include <QByteArray>

namespace bench {

// At least `size` bytes; the same array for the same size within a run.
const QByteArray& notesBytes(long long size);

// The floor of every save: the bytes written to the file in one write and flushed to the disk.
// False when the write failed.
bool writeAndSync(const QByteArray& path, const QByteArray& bytes);

} // namespace bench
