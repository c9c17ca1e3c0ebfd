#pragma once

#include "platform/message_box.h"

class QWidget;

namespace platform::qt {

class QtMessageBox : public platform::MessageBox {
public:
    explicit QtMessageBox(QWidget* parent) : parent_(parent) {}

    void show(const QString& text, const std::optional<QString>& title) override;

private:
    QWidget* parent_;
};

} // namespace platform::qt
