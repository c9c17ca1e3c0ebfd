#pragma once
// The backend's failures: a message that names the file or device and the system's reason, in
// the program's one error type.

#include <stdexcept>
#include <string>

namespace platform::win32 {

class SystemError : public std::runtime_error {
public:
    explicit SystemError(std::u16string message);
    const std::u16string& message() const { return message_; }

private:
    std::u16string message_;
};

[[noreturn]] void fail(std::u16string message);

// The system's text for an error code, as one line without the final full stop.
std::u16string systemMessage(unsigned long error);

// The system's text for the calling thread's last error.
std::u16string lastErrorMessage();

} // namespace platform::win32
