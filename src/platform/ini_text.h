#pragma once
// The text of an INI settings file, in the form that QSettings writes and reads: [section]
// groups of key=value lines, with keys and values escaped. Values are texts; the file holds
// keys of the form "section/key", and keys with no section under [General].
//
// The settings store reads and writes this text itself rather than through QSettings, which
// does not notice when the last bytes of its file fail to reach the disk (it then puts a short
// file in place of the settings) and which serves a cached copy of a file that another writer
// replaced within the same millisecond by one of the same size.

#include <map>
#include <string>
#include <string_view>

namespace platform {

// In the order of the keys' UTF-16 units, as the file writes them.
using IniValues = std::map<std::u16string, std::u16string>;

// Every key with its text, the values of a list joined by ","; an "@Invalid()" value is left
// out, as QSettings leaves it. Lines that are not a section or key=value are skipped.
IniValues parseIniText(std::u16string_view text);

std::u16string iniText(const IniValues& values);

} // namespace platform
