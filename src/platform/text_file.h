#pragma once
// Whole-file access for the program's text files. Files are opened and closed within one call;
// every failure throws RuntimeError naming the file and the system's reason. A write replaces
// the file atomically: the old content stays whole until the new one is complete on disk.

#include <QByteArray>
#include "platform/text_codec.h"

#include <QString>
#include <QStringView>
#include <initializer_list>

namespace platform {

// True for an ordinary file (or a link to one), false for a directory or nothing.
bool fileExists(const QString& path);

QByteArray readFileBytes(const QString& path);

// Replaces the file with the parts of a text, one after the other, in the preferred encoding, or
// in UTF-8 where that cannot hold every character; gives the encoding written. The text is
// encoded piece by piece as it is written, so no second copy of it is made. Keeps the
// permissions of the file it replaces.
TextEncoding saveTextAtomically(const QString& path, std::initializer_list<QStringView> parts,
                                TextEncoding preferred);

// True when the directory holds an entry of that name other than a directory: a file, or a link
// of any kind, even one that leads nowhere.
bool fileEntryExists(const QString& path);

// Removes the file; a link is removed itself, never what it leads to.
void deleteFile(const QString& path);

// Creates the file, which must not exist yet, readable and writable by its owner alone, and
// writes the bytes. Whatever stands at the name, a link included, makes it fail, so the bytes
// can never go to another file. A failure after the file was created leaves it to the caller.
void writeNewFile(const QString& path, const QByteArray& bytes);

// Joins a directory and a file name with this platform's separator.
QString pathInDirectory(const QString& directory, const QString& fileName);

} // namespace platform
