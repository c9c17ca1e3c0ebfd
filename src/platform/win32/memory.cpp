#include "platform/memory.h"

#include "platform/win32/windows_api.h"

namespace platform {

// The process's free address space and the system's commit limit both bound what it can get.
bool memoryAvailable(std::int64_t bytes)
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status))
        return true;
    return bytes >= 0 && std::uint64_t(bytes) <= status.ullAvailVirtual && std::uint64_t(bytes) <= status.ullAvailPageFile;
}

} // namespace platform
