#pragma once
// One running copy per program folder and user session. The running copy holds a mutex in the
// session's local namespace whose name is made from the folder's full path, case-folded as the
// file system compares names, so every spelling of one folder finds the same mutex. The system
// closes it when the holder ends, however it ends, so a killed copy never blocks the next one.

#include <string>
#include <string_view>

namespace platform::win32 {

// "Local\Quillet-" and a hash of the folder's full, case-folded path.
std::wstring instanceMutexName(std::wstring_view programFolder);

class SingleInstance {
public:
    SingleInstance() = default;
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when another copy runs from the folder; otherwise this copy now holds it. A mutex that
    // cannot be made lets the copy start.
    bool anotherIsRunning(std::wstring_view programFolder);

private:
    void* mutex_ = nullptr;
};

} // namespace platform::win32
