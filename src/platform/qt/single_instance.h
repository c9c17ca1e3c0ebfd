#pragma once
// One running copy per program folder and user. The running copy holds an exclusive lock on a
// file named after the folder's device and inode, so that every path to one folder (a link, a
// bind mount) finds the same file. Lock files lie only in folders this user alone can enter: the
// session's runtime folder when it is sound, and folders made for the purpose; a copy locks one in
// each of them that it can use. No copy waits for another and nothing listens, so no one can
// block a start; the kernel drops the lock when the holder ends, however it ends, so a killed
// copy never blocks the next one.

#include <string>
#include <vector>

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

private:
    std::vector<int> locks_;
};

} // namespace platform::qt
