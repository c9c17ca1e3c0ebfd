#pragma once
// Modal message boxes with an OK button only and no icon. Lines break at CR LF.

#include <optional>
#include <string>

namespace platform {

class MessageBox {
public:
    virtual ~MessageBox() = default;

    // Without a title the box bears the application's title.
    virtual void show(const std::u16string& text, const std::optional<std::u16string>& title = std::nullopt) = 0;
};

} // namespace platform
