#pragma once
// The one error type of the runtime services. A failing operation throws it with a message that
// names the file or device and the system's reason; the event delivery shows that message and
// the program goes on (see event_delivery.h).

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace platform {

class RuntimeError : public std::runtime_error {
public:
    // what() gives the message in UTF-8.
    explicit RuntimeError(std::u16string message);

    const std::u16string& message() const { return message_; }

private:
    std::u16string message_;
};

// Runs every step, also those after one that failed, then throws the failures as one error whose
// message holds theirs in the order of the steps: for a command whose later steps must not be
// lost to an earlier one.
void runEveryStep(std::initializer_list<std::function<void()>> steps);

} // namespace platform
