/*
 * Reads, replaces, creates and deletes whole files through Qt, with no state kept between calls. A
 * failed open, read, write or removal becomes a RuntimeError holding the path and Qt's error
 * string, while the existence tests just answer with a bool. Saving goes through QSaveFile, whose
 * new content takes the old file's place only at commit().
 */
#include "platform/text_file.h"

#include "platform/runtime_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace platform {

bool fileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

QByteArray readFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    // An empty result from readAll() can mean an empty file or a failed read, so error() decides.
    if (file.error() != QFileDevice::NoError)
        throw RuntimeError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return bytes;
}

TextEncoding saveTextAtomically(const QString& path, std::initializer_list<QStringView> parts,
                                TextEncoding preferred)
{
    const bool preferredFits =
        std::all_of(parts.begin(), parts.end(), [&](QStringView part) { return canEncode(part, preferred); });
    const TextEncoding encoding = preferredFits ? preferred : TextEncoding::Utf8;
    QSaveFile file(path);
    const auto fail = [&] {
        // cancelWriting() sets an error text of its own, so the reason has to be read first.
        const QString reason = file.errorString();
        file.cancelWriting();
        throw RuntimeError(QStringLiteral("Cannot save %1: %2").arg(path, reason));
    };
    if (!file.open(QIODevice::WriteOnly))
        fail();
    // Counted in UTF-16 units: a part of 600000 goes out as 262144, 262144 and 75712. One encoder
    // serves all parts, so that a mark is written once and a surrogate pair cut between pieces is
    // joined again.
    constexpr qsizetype piece = 1 << 18;
    TextEncoder encoder(encoding);
    for (const QStringView part : parts) {
        for (qsizetype at = 0; at < part.size(); at += piece) {
            const QByteArray bytes = encoder.encode(part.sliced(at, std::min(piece, part.size() - at)));
            if (file.write(bytes) != bytes.size())
                fail();
        }
    }
    // commit() does not notice a failure to write out the last buffered bytes (a full disk) and
    // would put the short file in place of the old one.
    if (!file.flush())
        fail();
    if (!file.commit())
        throw RuntimeError(QStringLiteral("Cannot save %1: %2").arg(path, file.errorString()));
    return encoding;
}

bool fileEntryExists(const QString& path)
{
    // isFile() follows a link and is false for one that leads nowhere, so links are tested
    // separately.
    const QFileInfo info(path);
    return info.isSymbolicLink() || info.isFile();
}

void deleteFile(const QString& path)
{
    QFile file(path);
    if (!file.remove())
        throw RuntimeError(QStringLiteral("Cannot delete %1: %2").arg(path, file.errorString()));
}

void writeNewFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    const auto fail = [&] {
        throw RuntimeError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    };
    // NewOnly is an exclusive create, which does not follow a link at the name.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        fail();
    if (file.write(bytes) != bytes.size() || !file.flush())
        fail();
    // close() returns nothing, so its failure shows only in error() afterwards.
    file.close();
    if (file.error() != QFileDevice::NoError)
        fail();
}

QString pathInDirectory(const QString& directory, const QString& fileName)
{
    return QDir::toNativeSeparators(directory + QLatin1Char('/') + fileName);
}

} // namespace platform
