#pragma once
// The notes text box. Its text is CR LF separated as the program sees it, whatever the widget
// keeps inside. A font read gives the value in effect, which may differ from the one set.

#include "platform/screen.h"

#include <QString>

namespace platform {

class TextBox : public Control {
public:
    virtual QString text() const = 0;
    // Copies the text: the caller's buffer need not outlive the call.
    virtual void setText(const QString& text) = 0;

    virtual QString fontName() const = 0;
    virtual void setFontName(const QString& name) = 0;
    virtual float fontSize() const = 0; // points
    virtual void setFontSize(float points) = 0;

    virtual float height() const = 0; // twips
    virtual float width() const = 0;
    virtual void setHeight(float twips) = 0;
    virtual void setWidth(float twips) = 0;
};

} // namespace platform
