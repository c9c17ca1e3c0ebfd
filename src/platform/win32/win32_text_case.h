#pragma once
// Letter case by the system's own tables, for the user's locale.

#include "platform/text_case.h"

namespace platform::win32 {

class Win32TextCase : public TextCase {
public:
    std::u16string toLower(std::u16string_view text) const override;
};

} // namespace platform::win32
