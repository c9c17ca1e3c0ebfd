#include "platform/qt/single_instance.h"

#include "platform/posix/file_descriptor.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform::qt {
namespace {

struct Candidate {
    std::string path;
    bool make; // made when missing (with its parent), or only used when it exists
};

// Where the lock may lie, in the order every copy tries: the session's runtime folder, a folder
// of the user's own in the temporary folder, and one in the home folder, for when another user
// took that name first.
std::vector<Candidate> candidateFolders()
{
    std::vector<Candidate> folders;
    const auto absolute = [](const char* value) { return value != nullptr && value[0] == '/'; };
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); absolute(runtime))
        folders.push_back({runtime, false});
    const char* temporary = std::getenv("TMPDIR");
    folders.push_back({std::string(absolute(temporary) ? temporary : "/tmp") + "/quillet-" +
                           std::to_string(::geteuid()),
                       true});
    if (const char* home = std::getenv("HOME"); absolute(home))
        folders.push_back({std::string(home) + "/.cache/quillet", true});
    return folders;
}

// The folder, opened, when it is a folder of this user's (not a link to one) that no one else
// may enter; -1 otherwise.
int openPrivateFolder(const Candidate& candidate)
{
    if (candidate.make) {
        ::mkdir(candidate.path.substr(0, candidate.path.rfind('/')).c_str(), 0700);
        ::mkdir(candidate.path.c_str(), 0700);
    }
    FileDescriptor folder(::open(candidate.path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (folder.get() < 0 || ::fstat(folder.get(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::geteuid() || (status.st_mode & 07777) != 0700)
        return -1;
    return folder.release();
}

// What is made here has its mode from the start, whatever the umask: a copy starting at the
// same moment never sees a folder of another mode, and the next copy can open the lock file.
class PrivateUmask {
public:
    PrivateUmask() : saved_(::umask(077)) {}
    PrivateUmask(const PrivateUmask&) = delete;
    PrivateUmask& operator=(const PrivateUmask&) = delete;
    ~PrivateUmask() { ::umask(saved_); }

private:
    mode_t saved_;
};

std::string lockName(const struct stat& folder)
{
    char name[64];
    std::snprintf(name, sizeof name, "quillet-%llx-%llx.lock", static_cast<unsigned long long>(folder.st_dev),
                  static_cast<unsigned long long>(folder.st_ino));
    return name;
}

void warn(const std::string& what)
{
    std::fprintf(stderr, "quillet: cannot tell whether another copy runs: %s\n", what.c_str());
}

} // namespace

SingleInstance::~SingleInstance()
{
    for (const int lock : locks_)
        ::close(lock);
}

// Every usable folder gets a lock, always in the same order, and the first one held by another
// copy refuses this one. So a copy that had to pass over a folder (another user had taken its
// name) still meets every later copy in the folders after it, and two copies starting together
// race for the same first lock.
bool SingleInstance::anotherIsRunning(const std::string& programFolder)
{
    if (!locks_.empty())
        return false;
    struct stat folder {};
    if (::stat(programFolder.c_str(), &folder) != 0) {
        warn(programFolder + ": " + std::strerror(errno));
        return false;
    }
    const std::string name = lockName(folder);
    const PrivateUmask umask;
    std::vector<FileDescriptor> taken;
    for (const Candidate& candidate : candidateFolders()) {
        const FileDescriptor lockFolder(openPrivateFolder(candidate));
        if (lockFolder.get() < 0)
            continue;
        FileDescriptor lock(::openat(lockFolder.get(), name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (lock.get() >= 0 && ::flock(lock.get(), LOCK_EX | LOCK_NB) == 0) {
            taken.push_back(std::move(lock));
            continue;
        }
        if (lock.get() >= 0 && errno == EWOULDBLOCK)
            return true;
        warn(candidate.path + "/" + name + ": " + std::strerror(errno));
    }
    if (taken.empty())
        warn("no folder of this user's own for the lock");
    for (FileDescriptor& lock : taken)
        locks_.push_back(lock.release());
    return false;
}

} // namespace platform::qt
