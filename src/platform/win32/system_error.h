#pragma once
// The backend's failures: a message that names the file or device and the system's reason, in
// the program's one error type, RuntimeError.

#include <string>

namespace platform::win32 {

[[noreturn]] void fail(std::u16string message);

// The system's text for an error code, as one line without the final full stop.
std::u16string systemMessage(unsigned long error);

// The system's text for the calling thread's last error.
std::u16string lastErrorMessage();

} // namespace platform::win32
