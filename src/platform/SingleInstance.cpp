#include "SingleInstance.h"

#include <QLockFile>
#include <QStandardPaths>

#include "PrivateFolder.h"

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
    m_lock->unlock();
}
