#include "platform/qt/single_instance.h"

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

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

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
    Descriptor folder(::open(candidate.path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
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
    if (lock_ >= 0)
        ::close(lock_);
}

bool SingleInstance::anotherIsRunning(const std::string& programFolder)
{
    if (lock_ >= 0)
        return false;
    struct stat folder {};
    if (::stat(programFolder.c_str(), &folder) != 0) {
        warn(programFolder + ": " + std::strerror(errno));
        return false;
    }
    const std::string name = lockName(folder);
    const PrivateUmask umask;
    for (const Candidate& candidate : candidateFolders()) {
        const Descriptor lockFolder(openPrivateFolder(candidate));
        if (lockFolder.get() < 0)
            continue;
        lockFile_ = candidate.path + "/" + name;
        Descriptor lock(::openat(lockFolder.get(), name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (lock.get() < 0) {
            warn(lockFile_ + ": " + std::strerror(errno));
            return false;
        }
        if (::flock(lock.get(), LOCK_EX | LOCK_NB) == 0) {
            lock_ = lock.release();
            return false;
        }
        if (errno == EWOULDBLOCK)
            return true;
        warn(lockFile_ + ": " + std::strerror(errno));
        return false;
    }
    warn("no folder of this user's own for the lock");
    return false;
}

} // namespace platform::qt
