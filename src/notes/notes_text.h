#pragma once
// The rule that turns a notes file's text into the text box's text: the file's lines (ended by
// CR LF or LF, see platform::LineReader), empty lines before the first non-empty one dropped, the
// rest joined by the line break. A last line end adds no line, so a file that ends with two line
// ends gives a text that ends with one.

#include <cstdint>
#include <string>
#include <string_view>

namespace notes {

// Takes the file's text by value: a file that is already CR LF separated is reused in place.
std::u16string textFromFileText(std::u16string fileText, std::u16string_view lineBreak);

// A file's size for a message, in English: "268,435,456 bytes (256.0 MB)", in GB from 1 GB on.
std::u16string sizeInWords(std::int64_t bytes);

} // namespace notes
