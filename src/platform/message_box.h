#pragma once
// Modal message boxes with an OK button only and no icon. Lines break at CR LF.

#include <QString>
#include <optional>

namespace platform {

class MessageBox {
public:
    virtual ~MessageBox() = default;

    // Without a title the box bears the application's title.
    virtual void show(const QString& text, const std::optional<QString>& title = std::nullopt) = 0;
};

} // namespace platform
