/*
 * Turns Windows error codes into text and throws the program's RuntimeError. lastErrorMessage must
 * run before another system call can replace the thread's last error.
 */
#include "platform/win32/system_error.h"

#include "platform/runtime_error.h"

#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

void fail(std::u16string message)
{
    throw RuntimeError(std::move(message));
}

std::u16string systemMessage(unsigned long error)
{
    wchar_t* buffer = nullptr;
    // The system allocates the buffer and stores its address in the pointer, hence the cast;
    // LocalFree releases it. Inserts such as %1 stay as they are, since no arguments are passed.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::u16string text = length > 0 ? fromWide(buffer, length) : std::u16string();
    LocalFree(buffer);
    // "Access is denied." with its line break becomes "Access is denied", ready to be joined into
    // a longer message.
    while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n' || text.back() == u'.' ||
                             text.back() == u' '))
        text.pop_back();
    if (text.empty()) {
        const std::string code = "system error " + std::to_string(error);
        text.assign(code.begin(), code.end());
    }
    return text;
}

std::u16string lastErrorMessage()
{
    return systemMessage(GetLastError());
}

} // namespace platform::win32
