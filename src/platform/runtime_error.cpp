/*
 * Builds errors that keep their message as both UTF-8 and UTF-16, and merges the errors of several
 * steps into one.
 */
#include "platform/runtime_error.h"

#include "platform/text_codec.h"

namespace platform {

// The base is built before the member, so the message is encoded before it is moved from.
RuntimeError::RuntimeError(std::u16string message)
    : std::runtime_error(encodeText(message, TextEncoding::Utf8).bytes), message_(std::move(message))
{
}

// Only a RuntimeError is held back; any other exception leaves at once and the remaining steps do
// not run.
void runEveryStep(std::initializer_list<std::function<void()>> steps)
{
    std::u16string failures;
    bool failed = false;
    for (const auto& step : steps) {
        try {
            step();
        } catch (const RuntimeError& error) {
            if (failed)
                failures += u"\r\n\r\n";
            failures += error.message();
            failed = true;
        }
    }
    if (failed)
        throw RuntimeError(std::move(failures));
}

} // namespace platform
