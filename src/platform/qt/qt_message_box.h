#pragma once

#include "platform/message_box.h"

class QWidget;

namespace platform::qt {

class QtMessageBox : public platform::MessageBox {
public:
    explicit QtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}

    // The window a box is centred on and stays above, once it is shown.
    void setParent(QWidget* parent) { parent_ = parent; }

    void show(const std::u16string& text, const std::optional<std::u16string>& title) override;

private:
    QWidget* parent_;
};

} // namespace platform::qt
