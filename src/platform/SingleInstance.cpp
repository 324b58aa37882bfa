// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include "PrivateFolder.h"

namespace {
constexpr int kRequestTimeoutMs = 3000;
constexpr qint64 kMaxRequest = 256;
} // namespace

SingleInstance::SingleInstance(const QString& name)
{
    // Qt refuses a runtime folder that is not the user's; a lock in a folder others can write
    // could be taken or replaced by them.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = PrivateTempFolder();
    if (dir.isEmpty()) {
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
            + QStringLiteral("/Fusenpad97");
        MakePrivateFolder(dir);
    }
    m_path = dir + QLatin1Char('/') + name + QStringLiteral(".lock");
    m_socketPath = dir + QLatin1Char('/') + name + QStringLiteral(".socket");
    m_lock = std::make_unique<QLockFile>(m_path);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::TryAcquire()
{
    if (m_lock->isLocked())
        return true;
    if (m_lock->tryLock(0))
        return true;
    // Only a live holder keeps us out; a lock we cannot create at all is no reason to refuse.
    return m_lock->error() != QLockFile::LockFailedError;
}

void SingleInstance::Release()
{
    m_server.reset();
    m_lock->unlock();
}

bool SingleInstance::Listen(std::function<void(const QByteArray&)> handler)
{
    if (!m_lock->isLocked())
        return false;
    // The lock is ours, so a socket file left there is that of an instance that died.
    QLocalServer::removeServer(m_socketPath);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketPath)) {
        m_server.reset();
        return false;
    }
    QLocalServer* server = m_server.get();
    QObject::connect(server, &QLocalServer::newConnection, server, [server, handler] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, handler] {
                if (!socket->canReadLine()) {
                    if (socket->bytesAvailable() > kMaxRequest)
                        socket->abort();
                    return;
                }
                const QByteArray request = socket->readLine(kMaxRequest).trimmed();
                socket->write("ok\n");
                socket->flush();
                socket->disconnectFromServer();
                handler(request);
            });
        }
    });
    return true;
}

bool SingleInstance::Send(const QByteArray& request) const
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(kRequestTimeoutMs))
        return false;
    socket.write(request + '\n');
    if (!socket.waitForBytesWritten(kRequestTimeoutMs))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(kRequestTimeoutMs))
            return false;
    return socket.readLine().trimmed() == "ok";
}
