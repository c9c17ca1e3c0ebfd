#include "platform/qt/single_instance.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QThread>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::qt {
namespace {

constexpr int namesToTry = 8;

} // namespace

QString SingleInstance::socketName(const QString& programDirectory, int attempt)
{
    const QByteArray digest =
        QCryptographicHash::hash(programDirectory.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("quillet-%1-%2-%3")
        .arg(QString::number(::getuid()), QString::fromLatin1(digest), QString::number(attempt));
}

// A copy that has just bound the name may not listen yet, so a refused connection is tried again
// for a while.
SingleInstance::Holder SingleInstance::holderOf(const QString& name)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        QLocalSocket socket;
        socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
        socket.connectToServer(name);
        if (socket.waitForConnected(1000)) {
            ucred peer{};
            socklen_t size = sizeof peer;
            const int fd = int(socket.socketDescriptor());
            if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid())
                return Holder::ThisUser;
            return Holder::AnotherUser;
        }
        QThread::msleep(20);
    }
    return Holder::Unreachable;
}

bool SingleInstance::anotherIsRunning(const QString& programDirectory)
{
    if (server_.isListening())
        return false;
    server_.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    for (int attempt = 0; attempt < namesToTry; ++attempt) {
        const QString name = socketName(programDirectory, attempt);
        if (server_.listen(name))
            return false;
        if (server_.serverError() != QAbstractSocket::AddressInUseError)
            return false;
        const Holder holder = holderOf(name);
        if (holder == Holder::ThisUser)
            return true;
        // A holder that never answered may have ended meanwhile, freeing the name.
        if (holder == Holder::Unreachable && server_.listen(name))
            return false;
    }
    return false;
}

} // namespace platform::qt
