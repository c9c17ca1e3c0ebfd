#pragma once

#include "platform/clipboard.h"

class QMimeData;
class QString;

namespace platform::qt {

class QtClipboard : public platform::Clipboard {
public:
    void clear() override;
    void setText(const std::u16string& text) override;
    std::u16string text() const override;
};

// The one form in which text leaves the program, by the clipboard or a drag: plain text alone,
// with this platform's line breaks.
QMimeData* plainTextMimeData(const QString& text);

} // namespace platform::qt
