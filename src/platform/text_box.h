#pragma once
// The notes text box. Its text is CR LF separated as the program sees it, whatever the widget
// keeps inside. A font read gives the value in effect, which may differ from the one set.

#include "platform/screen.h"

#include <string>
#include <string_view>

namespace platform {

class TextBox : public Control {
public:
    virtual std::u16string text() const = 0;
    // Copies the text: the caller's buffer need not outlive the call.
    virtual void setText(std::u16string_view text) = 0;

    virtual std::u16string fontName() const = 0;
    virtual void setFontName(const std::u16string& name) = 0;
    virtual float fontSize() const = 0; // points
    virtual void setFontSize(float points) = 0;

    virtual float height() const = 0; // twips
    virtual float width() const = 0;
    virtual void setHeight(float twips) = 0;
    virtual void setWidth(float twips) = 0;
};

} // namespace platform
