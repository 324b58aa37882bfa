// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/DataDirectory.h"

namespace {
// Checks how the data folder is chosen and prepared: missing folders are created for the owner
// alone, an existing one keeps its mode, and a file in the way is an error. PrepareDataDirectory
// returns an empty string on success and a message otherwise. Mode reads the permission bits from
// the system and gives -1 if the path cannot be examined, which no expected mode equals.
int Mode(const QString& path)
{
    struct stat st { };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}
} // namespace

TEST(DataDirectory, MissingFoldersAreCreatedPrivate)
{
    QTemporaryDir root;
    const QString dir = root.filePath(QStringLiteral("a/b/Fusenpad97"));
    EXPECT_EQ(PrepareDataDirectory(dir), QString());
    // The folders on the way are checked too, not only the last one.
    for (const char* made : { "a", "a/b", "a/b/Fusenpad97" })
        EXPECT_EQ(Mode(root.filePath(QString::fromUtf8(made))), 0700) << made;
}

TEST(DataDirectory, AnExistingFolderKeepsItsMode)
{
    QTemporaryDir root;
    // 0750 differs from the 0700 given to new folders, so a mode forced on an existing folder
    // would show.
    ASSERT_EQ(::chmod(QFile::encodeName(root.path()).constData(), 0750), 0);
    EXPECT_EQ(PrepareDataDirectory(root.path()), QString());
    EXPECT_EQ(Mode(root.path()), 0750);
}

TEST(DataDirectory, AFileInTheWayIsAnError)
{
    QTemporaryDir root;
    QFile file(root.filePath(QStringLiteral("notes")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The file stands once in the place of the folder itself and once in the place of its parent.
    for (const char* dir : { "notes", "notes/below" }) {
        const QString path = root.filePath(QString::fromUtf8(dir));
        EXPECT_FALSE(PrepareDataDirectory(path).isEmpty()) << dir;
        EXPECT_FALSE(QFileInfo(path).isDir()) << dir;
    }
}

TEST(DataDirectory, DefaultFollowsXdgDataHome)
{
    // The environment belongs to the whole process, so the old value is put back at the end.
    // wasSet tells an unset variable from an empty one.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/srv/someone/data");
    EXPECT_EQ(DefaultDataDirectory(), QStringLiteral("/srv/someone/data/Fusenpad97"));
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultDataDirectory(), QDir::homePath() + QStringLiteral("/.local/share/Fusenpad97"));
    if (wasSet)
        qputenv("XDG_DATA_HOME", saved);
}
