// A notes file of any bytes, read as the program reads it (decoded, then its lines joined) and
// saved back as the program saves it (the text and one CR LF, in the file's own encoding, through
// the atomic save). The saved file must be exactly the original with the line-end rules applied:
// - its lines end at LF, a CR right before the LF belonging to the line end;
// - the end of the file right after a line end gives no further line;
// - empty lines before the first non-empty one are dropped;
// - the lines left are written each followed by CR LF, and an empty text as one CR LF.
// Every other byte (NUL, 0x1A, a lone CR, invalid UTF-8, Windows-1252) stays as it was, the file
// keeps its encoding, and reading and saving the saved file changes nothing more. In a UTF-16
// file the same holds for its 16-bit units after the byte-order mark.

#include "notes/notes_text.h"
#include "platform/qt/std_text.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

template <typename Text>
Text withLineEndRules(const Text& text, const Text& lineEnd)
{
    Text saved;
    bool started = false;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t lf = text.find(typename Text::value_type('\n'), from);
        const std::size_t end = lf == Text::npos ? text.size() : lf;
        const std::size_t length = end - from - (lf != Text::npos && lf > from && text[lf - 1] == '\r' ? 1 : 0);
        started = started || length > 0;
        if (started)
            saved += text.substr(from, length) + lineEnd;
        from = end + 1;
    }
    return saved.empty() ? lineEnd : saved;
}

// A file that starts with a UTF-16 mark and has an even length has the rules applied to its
// 16-bit units after the mark; any other to its bytes.
QByteArray withLineEndRules(const QByteArray& bytes)
{
    const bool littleEndian = bytes.startsWith("\xff\xfe");
    if (bytes.size() % 2 != 0 || !(littleEndian || bytes.startsWith("\xfe\xff"))) {
        const std::string saved = withLineEndRules(bytes.toStdString(), std::string("\r\n"));
        return QByteArray(saved.data(), qsizetype(saved.size()));
    }
    const auto byteAt = [&](qsizetype i) { return char16_t(static_cast<unsigned char>(bytes[i])); };
    std::u16string units;
    for (qsizetype i = 2; i < bytes.size(); i += 2)
        units += littleEndian ? char16_t(byteAt(i) | byteAt(i + 1) << 8) : char16_t(byteAt(i) << 8 | byteAt(i + 1));
    QByteArray saved = bytes.left(2);
    for (const char16_t unit : withLineEndRules(units, std::u16string(u"\r\n"))) {
        const char low = char(unit & 0xff), high = char(unit >> 8);
        saved.append(littleEndian ? low : high).append(littleEndian ? high : low);
    }
    return saved;
}

// Windows-1252 text that begins with what would be read as a UTF-16 mark is saved in UTF-8.
bool beginsLikeUtf16(std::u16string_view text)
{
    return text.substr(0, 2) == u"\u00ff\u00fe" || text.substr(0, 2) == u"\u00fe\u00ff";
}

// The program's own round trip, through a real file. Returns the saved bytes.
QByteArray readAndSave(const QString& path, const QByteArray& bytes, platform::TextEncoding* encoding)
{
    platform::DecodedText decoded = platform::decodeText(platform::qt::bytesView(bytes));
    const std::u16string_view crLf = u"\r\n";
    const std::u16string text = notes::textFromFileText(std::move(decoded.text), crLf);
    *encoding = platform::saveTextAtomically(platform::qt::stdView(path), {text, crLf}, decoded.detected);
    if (*encoding != decoded.detected && !beginsLikeUtf16(text)) {
        std::fprintf(stderr, "the encoding changed on saving\n");
        std::abort();
    }
    const std::string saved = platform::readFileBytes(platform::qt::stdView(path));
    return QByteArray(saved.data(), qsizetype(saved.size()));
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
    const QByteArray expected = withLineEndRules(bytes);
    if (first == platform::decodeText(platform::qt::bytesView(bytes)).detected)
        check(saved == expected, "the saved file is not the original with the line-end rules");
    else
        check(platform::decodeText(platform::qt::bytesView(saved)).text ==
                  platform::decodeText(platform::qt::bytesView(expected), platform::TextEncoding::Windows1252),
              "the text saved in UTF-8 is not the original's with the line-end rules");
    platform::TextEncoding second{};
    check(readAndSave(path, saved, &second) == saved, "saving the saved file changed it");
    check(second == first, "the saved file reads in another encoding");
    return 0;
}
