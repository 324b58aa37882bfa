// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

// Names the default data folder and creates whichever folders of a given path do not exist yet.
QString DefaultDataDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Fusenpad97");
}

QString PrepareDataDirectory(const QString& dir)
{
    QStringList missing;
    QString path = QDir::cleanPath(dir);
    // Climbs to the nearest existing ancestor. For /a/b/c with only /a present, missing becomes
    // /a/b, /a/b/c, parents first, as mkdir needs them.
    while (!QFileInfo::exists(path)) {
        missing.prepend(path);
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    if (missing.isEmpty() && !QFileInfo(path).isDir())
        return QStringLiteral("%1 is not a folder").arg(path);
    // The notes are private: the folders made here are the user's alone, as the XDG base
    // directories ask.
    for (const QString& folder : missing) {
        // EEXIST is accepted, since another process may have made the folder after the check
        // above.
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
            return QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    }
    return {};
}
