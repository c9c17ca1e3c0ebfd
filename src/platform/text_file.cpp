#include "platform/text_file.h"

#include "platform/runtime_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    if (file.error() != QFileDevice::NoError)
        throw RuntimeError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return bytes;
}

void writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    const auto fail = [&] {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw RuntimeError(QStringLiteral("Cannot save %1: %2").arg(path, reason));
    };
    if (!file.open(QIODevice::WriteOnly))
        fail();
    if (file.write(bytes) != bytes.size())
        fail();
    if (!file.commit())
        throw RuntimeError(QStringLiteral("Cannot save %1: %2").arg(path, file.errorString()));
}

QString pathInDirectory(const QString& directory, const QString& fileName)
{
    return QDir::toNativeSeparators(directory + QLatin1Char('/') + fileName);
}

} // namespace platform
