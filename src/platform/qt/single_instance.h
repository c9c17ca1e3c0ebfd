#pragma once
// One running copy per program folder and user. The running copy holds an exclusive lock on a
// file named after the folder's device and inode, so that every path to one folder (a link, a
// bind mount) finds the same file. The file lies in a folder only this user can enter: the
// runtime folder of the session when it is sound, else one made for the purpose. No copy waits
// for another and nothing listens, so no one can block a start; the kernel drops the lock when
// the holder ends, however it ends, so a killed copy never blocks the next one.

#include <string>

namespace platform::qt {

class SingleInstance {
public:
    SingleInstance() = default;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

    // True when another copy of this user runs from the folder; otherwise this copy now holds it.
    // A guard that cannot be set up (no private folder, no such folder) is said on stderr and
    // lets the copy start.
    bool anotherIsRunning(const std::string& programFolder);

    // The lock file asked for, empty before the first question or when there was none.
    const std::string& lockFile() const { return lockFile_; }

private:
    int lock_ = -1;
    std::string lockFile_;
};

} // namespace platform::qt
