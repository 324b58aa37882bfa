// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Creates folders with owner-only access and accepts one only after checking what is really there.
// The check uses lstat, so a symbolic link fails even when it points to a folder of this user's.
bool IsOwnFolder(const QByteArray& name)
{
    struct stat info { };
    return ::lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid();
}
} // namespace

bool MakePrivateFolder(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    const QString parent = QFileInfo(clean).path();
    // Stops at the root, whose parent is itself. Parents that already exist are not checked for
    // ownership.
    if (parent != clean && !QFileInfo::exists(parent) && !MakePrivateFolder(parent))
        return false;
    const QByteArray name = QFile::encodeName(clean);
    // An existing name is no failure yet; the check below decides.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return IsOwnFolder(name);
}

QString PrivateTempFolder(bool create)
{
    const QString folder = QDir::tempPath() + QStringLiteral("/Fusenpad97-")
        + QString::number(static_cast<qulonglong>(::getuid()));
    if (create ? !MakePrivateFolder(folder) : !IsOwnFolder(QFile::encodeName(folder)))
        return {};
    // Others must not reach into it, whoever made it first.
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    return folder;
}
