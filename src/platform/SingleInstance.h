#pragma once

#include <QString>
#include <memory>

class QLockFile;

// A lock file in the user's runtime directory (else a private folder of the user's) marks the
// running instance. A lock left by
// an instance that was killed is taken over at once.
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

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
