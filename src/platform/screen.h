#pragma once
// The screen as the program reaches it: the control that has the keyboard focus, reached through
// its selected text, and the mouse pointer.

#include <string>

namespace platform {

class Control {
public:
    virtual ~Control() = default;
    // The selected text, CR LF separated; empty when nothing is selected.
    virtual std::u16string selText() const = 0;
    // Replaces the selection, or inserts at the caret when nothing is selected.
    virtual void setSelText(const std::u16string& text) = 0;
};

class Screen {
public:
    virtual ~Screen() = default;
    // Throws RuntimeError when no control of the program has the focus.
    virtual Control& activeControl() = 0;
    // The busy pointer over the program's windows while a long command runs.
    virtual void setBusy(bool busy) = 0;
};

} // namespace platform
