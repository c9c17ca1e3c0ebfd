#pragma once
// The system clipboard, in plain text. Line breaks go to it as the platform writes them and come
// back from it as they are; the text box takes either as a line break.

#include <string>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Empties the clipboard of every format.
    virtual void clear() = 0;
    virtual void setText(const std::u16string& text) = 0;
    // The clipboard's plain text; empty when it holds none.
    virtual std::u16string text() const = 0;
};

} // namespace platform
