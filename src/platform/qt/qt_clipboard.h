#pragma once

#include "platform/clipboard.h"

namespace platform::qt {

class QtClipboard : public platform::Clipboard {
public:
    void clear() override;
    void setText(const QString& text) override;
    QString text() const override;
};

} // namespace platform::qt
