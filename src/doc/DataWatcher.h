// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

// Watches the data folder for versions of the data files that another program (a sync tool)
// put there, and merges them in once it has been quiet for a second. Nothing runs while the
// folder is quiet. A file that cannot be read yet is tried again at the next event.
class DataWatcher : public QObject {
    Q_OBJECT
public:
    explicit DataWatcher(QObject* parent = nullptr);
    ~DataWatcher() override;

    // Looks at the folder now (also what the quiet second ends in).
    void Check();

signals:
    // The phrase file changed: the edit windows read it again.
    void PhraseFileChanged();

private:
    void OnFolderChanged();
    void MergeConflictCopies(int& conflicts);

    QFileSystemWatcher m_watcher;
    QTimer m_quiet;
    qint64 m_phraseStamp = 0;
};
