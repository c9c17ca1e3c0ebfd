#include "platform/qt/single_instance.h"

#include <QCryptographicHash>
#include <unistd.h>

namespace platform::qt {

QString SingleInstance::socketName(const QString& programDirectory)
{
    const QByteArray digest =
        QCryptographicHash::hash(programDirectory.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("quillet-%1-%2").arg(QString::number(::getuid()), QString::fromLatin1(digest));
}

bool SingleInstance::anotherIsRunning(const QString& programDirectory)
{
    if (server_.isListening())
        return false;
    server_.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (server_.listen(socketName(programDirectory)))
        return false;
    return server_.serverError() == QAbstractSocket::AddressInUseError;
}

} // namespace platform::qt
