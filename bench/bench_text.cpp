/*
 * Makes repeatable random text, kept by size in a map whose references stay valid as it grows, and
 * writes bytes to disk.
 */
#include "bench_text.h"

#include <fcntl.h>
#include <map>
#include <random>
#include <unistd.h>

namespace bench {

const QByteArray& notesBytes(long long size)
{
    static std::map<long long, QByteArray> made;
    QByteArray& bytes = made[size];
    if (!bytes.isEmpty())
        return bytes;
    std::mt19937 random(1);
    std::uniform_int_distribution<int> letter('a', 'z'), wordLength(1, 10), lineWords(0, 12);
    // The last line overshoots by at most 132 bytes: 12 words of 10 letters, 11 spaces and CR LF
    // make 133, so 256 spare avoids regrowth.
    bytes.reserve(size + 256);
    while (bytes.size() < size) {
        for (int word = lineWords(random); word > 0; --word) {
            for (int i = wordLength(random); i > 0; --i)
                bytes.append(char(letter(random)));
            if (word > 1)
                bytes.append(' ');
        }
        bytes.append("\r\n");
    }
    return bytes;
}

bool writeAndSync(const QByteArray& path, const QByteArray& bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A short write counts as failure and is not continued.
    const bool written = fd >= 0 && ::write(fd, bytes.constData(), std::size_t(bytes.size())) == bytes.size();
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return written && synced;
}

} // namespace bench
