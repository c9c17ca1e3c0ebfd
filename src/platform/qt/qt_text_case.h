#pragma once

#include "platform/text_case.h"

namespace platform::qt {

// Qt's case mapping, the same for every locale.
class QtTextCase : public platform::TextCase {
public:
    std::u16string toLower(std::u16string_view text) const override;
};

} // namespace platform::qt
