// Writes a notes file of at least the given size, made as the benchmarks make their text.

#include "bench_text.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_notes BYTES PATH\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    const QByteArray& bytes = bench::notesBytes(std::atoll(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make_notes: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
