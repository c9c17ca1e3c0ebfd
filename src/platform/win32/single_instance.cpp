/*
 * Tells whether another copy runs from the same folder by creating a mutex named after it. The
 * folder's full, upper-cased path is hashed, so a path of any length gives a name of fixed length
 * without the path's backslashes. anotherIsRunning keeps the handle in mutex_ only if it created
 * the mutex, so the object must live as long as the copy is to be noticed.
 */
#include "platform/win32/single_instance.h"

#include "platform/win32/windows_api.h"

#include <cstdint>
#include <cwchar>

namespace platform::win32 {
namespace {

std::wstring fullPath(std::wstring_view folder)
{
    const std::wstring given(folder);
    const DWORD size = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return given;
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(given.c_str(), size, full.data(), nullptr);
    // The first call's size counts the final null, the second call's length does not. A length not
    // below size means the path did not fit, and the given text is used instead.
    full.resize(length < size ? length : 0);
    // "C:\App\" and "C:\App" must give one name; the limit of 3 keeps the root "C:\" whole.
    while (full.size() > 3 && (full.back() == L'\\' || full.back() == L'/'))
        full.pop_back();
    return full.empty() ? given : full;
}

std::wstring caseFolded(std::wstring text)
{
    if (!text.empty())
        LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, text.c_str(), int(text.size()),
                      text.data(), int(text.size()), nullptr, nullptr, 0);
    return text;
}

// 64-bit FNV-1a over the UTF-16 code units.
std::uint64_t hashOf(std::wstring_view text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const wchar_t unit : text) {
        // The low byte goes first: 0x0141 feeds 0x41, then 0x01. Another order would change the
        // names, and copies of two builds would miss each other.
        for (const unsigned byte : {unsigned(unit) & 0xFFu, unsigned(unit) >> 8}) {
            hash ^= byte;
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

} // namespace

std::wstring instanceMutexName(std::wstring_view programFolder)
{
    wchar_t hex[17];
    std::swprintf(hex, 17, L"%016llx",
                  static_cast<unsigned long long>(hashOf(caseFolded(fullPath(programFolder)))));
    return L"Local\\Quillet-" + std::wstring(hex);
}

SingleInstance::~SingleInstance()
{
    if (mutex_)
        CloseHandle(mutex_);
}

bool SingleInstance::anotherIsRunning(std::wstring_view programFolder)
{
    HANDLE mutex = CreateMutexW(nullptr, FALSE, instanceMutexName(programFolder).c_str());
    if (!mutex)
        return false;
    // CreateMutexW returns a handle to an existing mutex as well; only the last error tells the
    // cases apart.
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return true;
    }
    if (mutex_)
        CloseHandle(mutex_);
    mutex_ = mutex;
    return false;
}

} // namespace platform::win32
