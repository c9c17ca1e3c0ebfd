#pragma once
// Whole-file access for the program's text files. Files are opened and closed within one call;
// every failure throws RuntimeError naming the file and the system's reason. A write replaces
// the file atomically: the old content stays whole until the new one is complete on disk.

#include <QByteArray>
#include <QString>

namespace platform {

// True for an ordinary file (or a link to one), false for a directory or nothing.
bool fileExists(const QString& path);

QByteArray readFileBytes(const QString& path);

// Keeps the permissions of the file it replaces.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

// Joins a directory and a file name with this platform's separator.
QString pathInDirectory(const QString& directory, const QString& fileName);

} // namespace platform
