#pragma once
// The accelerator of a key sequence as the menu design writes it: "F2", "Ctrl+S", "Shift+Del".

#include "platform/win32/windows_api.h"

#include <optional>
#include <string_view>

namespace platform::win32 {

// Empty for a text that names no key.
std::optional<ACCEL> acceleratorFor(std::string_view keys, WORD command);

} // namespace platform::win32
