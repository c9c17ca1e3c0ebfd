#pragma once
// The system clipboard, in plain text.

#include <QString>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Empties the clipboard of every format.
    virtual void clear() = 0;
    virtual void setText(const QString& text) = 0;
    // The clipboard's plain text; empty when it holds none.
    virtual QString text() const = 0;
};

} // namespace platform
