#include "platform/qt/single_instance.h"

#include <QCryptographicHash>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace platform::qt {
namespace {

constexpr int namesToTry = 8;

enum class Holder { ThisUser, AnotherUser, Unreachable };

// An address in the abstract namespace: a leading NUL, then the name, with no file behind it.
struct AbstractAddress {
    explicit AbstractAddress(const QByteArray& name)
    {
        address.sun_family = AF_UNIX;
        const std::size_t size = std::min(std::size_t(name.size()), sizeof address.sun_path - 1);
        std::memcpy(address.sun_path + 1, name.constData(), size);
        length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size);
    }
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address); }

    sockaddr_un address{};
    socklen_t length;
};

// A socket listening on the name, or -1 with errno set.
int listenOn(const AbstractAddress& address)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::bind(fd, address.get(), address.length) == 0 && ::listen(fd, 64) == 0)
        return fd;
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
}

// A copy that has just bound the name may not listen yet, so a refused connection is tried again
// for a while.
Holder holderOf(const AbstractAddress& address)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0 && ::connect(fd, address.get(), address.length) == 0) {
            ucred peer{};
            socklen_t size = sizeof peer;
            const bool mine = ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
            ::close(fd);
            return mine ? Holder::ThisUser : Holder::AnotherUser;
        }
        if (fd >= 0)
            ::close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return Holder::Unreachable;
}

} // namespace

SingleInstance::~SingleInstance()
{
    if (listening_ >= 0)
        ::close(listening_);
}

QString SingleInstance::socketName(const QString& programDirectory, int attempt)
{
    const QByteArray digest =
        QCryptographicHash::hash(programDirectory.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("quillet-%1-%2-%3")
        .arg(QString::number(::getuid()), QString::fromLatin1(digest), QString::number(attempt));
}

bool SingleInstance::anotherIsRunning(const QString& programDirectory)
{
    if (listening_ >= 0)
        return false;
    for (int attempt = 0; attempt < namesToTry; ++attempt) {
        const AbstractAddress address(socketName(programDirectory, attempt).toLatin1());
        listening_ = listenOn(address);
        if (listening_ >= 0)
            return false;
        if (errno != EADDRINUSE)
            return false;
        const Holder holder = holderOf(address);
        if (holder == Holder::ThisUser)
            return true;
        // A holder that never answered may have ended meanwhile, freeing the name.
        if (holder == Holder::Unreachable && (listening_ = listenOn(address)) >= 0)
            return false;
    }
    return false;
}

} // namespace platform::qt
