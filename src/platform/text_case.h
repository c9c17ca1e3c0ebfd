#pragma once
// Letter case as the user's system knows it, for every script.

#include <string>
#include <string_view>

namespace platform {

class TextCase {
public:
    virtual ~TextCase() = default;
    virtual std::u16string toLower(std::u16string_view text) const = 0;
};

} // namespace platform
