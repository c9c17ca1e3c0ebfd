// A notes file of any bytes, read as the program reads it (decoded, then its lines joined) and
// saved back as the program saves it (the text and one CR LF, in the file's own encoding, through
// the atomic save). The saved file must be exactly the original with the line-end rules applied:
// - its lines end at LF, a CR right before the LF belonging to the line end;
// - the end of the file right after a line end gives no further line;
// - empty lines before the first non-empty one are dropped;
// - the lines left are written each followed by CR LF, and an empty text as one CR LF.
// Every other byte (NUL, 0x1A, a lone CR, invalid UTF-8, Windows-1252) stays as it was, the file
// keeps its encoding, and reading and saving the saved file changes nothing more.

#include "notes/notes_text.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

QByteArray withLineEndRules(const QByteArray& bytes)
{
    QByteArray saved;
    bool started = false;
    qsizetype from = 0;
    while (from < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', from);
        const qsizetype end = lf < 0 ? bytes.size() : lf;
        const qsizetype length = end - from - (lf > from && bytes[lf - 1] == '\r' ? 1 : 0);
        started = started || length > 0;
        if (started)
            saved += bytes.mid(from, length) + "\r\n";
        from = end + 1;
    }
    return saved.isEmpty() ? QByteArray("\r\n") : saved;
}

// The program's own round trip, through a real file. Returns the saved bytes.
QByteArray readAndSave(const QString& path, const QByteArray& bytes, platform::TextEncoding* encoding)
{
    platform::DecodedText decoded = platform::decodeText(bytes);
    const QString crLf = QStringLiteral("\r\n");
    const QString text = notes::textFromFileText(std::move(decoded.text), crLf);
    *encoding = platform::saveTextAtomically(path, {text, crLf}, decoded.detected);
    if (*encoding != decoded.detected) {
        std::fprintf(stderr, "the encoding changed on saving\n");
        std::abort();
    }
    return platform::readFileBytes(path);
}

void check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A memory file system where there is one: the save syncs to disk.
    static const QTemporaryDir dir(QDir(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm") : QDir::tempPath())
                                       .filePath(QStringLiteral("quillet-fuzz-XXXXXX")));
    static const QString path = dir.filePath(QStringLiteral("quillet.txt"));

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    platform::TextEncoding first{};
    const QByteArray saved = readAndSave(path, bytes, &first);
    check(saved == withLineEndRules(bytes), "the saved file is not the original with the line-end rules");
    platform::TextEncoding second{};
    check(readAndSave(path, saved, &second) == saved, "saving the saved file changed it");
    check(second == first, "the saved file reads in another encoding");
    return 0;
}
