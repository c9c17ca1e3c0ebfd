/*
 * Finds the folder and version of the running executable, checks for another copy and ends the
 * program. previousInstance hands the folder to instance_, which keeps its mutex as long as the
 * application object lives. endProgram sets ended_ besides posting the quit message, so code that
 * runs before the message loop can also see that the program is to end.
 */
#include "platform/win32/win32_application.h"

#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

#include <vector>

namespace platform::win32 {

namespace {

// The executable's full path, however long.
std::wstring executablePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        // A complete path leaves room for its null, so a length equal to the buffer's means it was
        // cut: 260 of 260 leads to a retry with 520.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2); // cut short: the path is longer than the buffer
    }
}

} // namespace

std::u16string executableFolder()
{
    const std::wstring path = executablePath();
    const std::size_t slash = path.find_last_of(L'\\');
    // "C:\App\a.exe" gives "C:\App"; a path without a backslash gives an empty folder.
    return fromWide(path.substr(0, slash == std::wstring::npos ? 0 : slash));
}

Version executableVersion()
{
    const std::wstring path = executablePath();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    std::vector<unsigned char> block(size);
    // Will point into block, so it is valid only while block lives.
    VS_FIXEDFILEINFO* info = nullptr;
    UINT infoSize = 0;
    if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, block.data()) ||
        !VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&info), &infoSize) ||
        infoSize < sizeof(VS_FIXEDFILEINFO))
        return {0, 0, 0};
    // Each half holds two numbers: 0x00010002 gives major 1 and minor 2. The low word of the
    // second half is left out.
    return {std::int16_t(HIWORD(info->dwFileVersionMS)), std::int16_t(LOWORD(info->dwFileVersionMS)),
            std::int16_t(HIWORD(info->dwFileVersionLS))};
}

bool Win32Application::previousInstance()
{
    const std::u16string folder = executableFolder();
    return instance_.anotherIsRunning({wideData(folder), folder.size()});
}

void Win32Application::endProgram()
{
    ended_ = true;
    PostQuitMessage(0);
}

} // namespace platform::win32
