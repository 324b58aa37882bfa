// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataWatcher.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "DataFiles.h"
#include "DataSync.h"
#include "doc/ProgramState.h"
#include "model/ConflictCopies.h"
#include "model/DailyBackup.h"
#include "model/FileIdentity.h"
#include "model/MemoFile.h"

namespace {
// Sync tools write a file in several steps (temporary name, rename, times): wait for quiet.
constexpr int kQuietMs = 1000;
constexpr const char* kPhraseFile = "Fusenpad.txt";

qint64 PhraseStamp()
{
    const FileIdentity id = StatFile(DataFilePath(kPhraseFile));
    return id.exists ? static_cast<qint64>(
               id.mtimeNs ^ static_cast<std::int64_t>(id.inode) ^ static_cast<std::int64_t>(id.size))
                     : 0;
}
} // namespace

DataWatcher::DataWatcher(QObject* parent)
    : QObject(parent)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &DataWatcher::Check);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DataWatcher::OnFolderChanged);
    m_watcher.addPath(QFile::decodeName(g_doc.startDir.c_str()));
    m_phraseStamp = PhraseStamp();
    // A conflict copy left while the program was not running, once the event loop runs.
    QTimer::singleShot(0, this, &DataWatcher::Check);
}

DataWatcher::~DataWatcher() = default;

void DataWatcher::OnFolderChanged()
{
    m_quiet.start();
}

void DataWatcher::Check()
{
    // A menu or modal dialog may hold a note or a style on its stack: after it has closed.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) {
        m_quiet.start();
        return;
    }
    int conflicts = 0;
    SyncMemoFile(true, nullptr, &conflicts);
    if (SyncStyleFile(&conflicts) == SyncOutcome::Merged && StylesDifferFromBase())
        SaveStyleFile();
    MergeConflictCopies(conflicts);
    TellConflicts(conflicts);
    const qint64 phrases = PhraseStamp();
    if (phrases != m_phraseStamp) {
        m_phraseStamp = phrases;
        emit PhraseFileChanged();
    }
}

void DataWatcher::MergeConflictCopies(int& conflicts)
{
    const QDir folder(QFile::decodeName(g_doc.startDir.c_str()));
    bool memos = false, styles = false;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        const std::string file = QFile::encodeName(name).toStdString();
        const bool memo = IsConflictCopyName(file, kMemoFileName);
        if (!memo && !IsConflictCopyName(file, kStyleFileName))
            continue;
        const std::string path = DataFilePath(file);
        if (!MergeConflictCopy(path, memo, conflicts))
            continue; // not readable yet, or damaged: left where it is
        (memo ? memos : styles) = true;
        // Merged once: the copy goes with the backups, never deleted.
        const QString backups = folder.filePath(QString::fromLatin1(kBackupFolder));
        if (!QFileInfo(backups).isDir())
            QDir().mkdir(backups, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QString target = backups + QLatin1Char('/') + name;
        for (int n = 2; QFileInfo::exists(target); ++n)
            target = backups + QLatin1Char('/') + name + QLatin1Char('.') + QString::number(n);
        QFile::rename(folder.filePath(name), target);
    }
    if (memos)
        SaveMemoFile();
    if (styles && StylesDifferFromBase())
        SaveStyleFile();
}
