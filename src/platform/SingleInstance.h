// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

// A lock file in the user's runtime directory (else a private folder of the user's) marks the
// running instance. A lock left by an instance that was killed is taken over at once. Beside the
// lock, the running instance listens on a local socket for the requests of later starts.
class SingleInstance {
public:
    explicit SingleInstance(const QString& name);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False when another running instance holds the lock.
    bool TryAcquire();
    void Release();
    QString FilePath() const { return m_path; }
    QString SocketPath() const { return m_socketPath; }

    // Takes the requests (one line each) of later starts; only the holder of the lock listens.
    bool Listen(std::function<void(const QByteArray&)> handler);
    // Hands one request to the running instance; true once it has taken it.
    bool Send(const QByteArray& request) const;

private:
    QString m_path;
    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
};
