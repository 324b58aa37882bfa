// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <sys/stat.h>
#include <vector>

#include "DataSync.h"
#include "IProgramHost.h"
#include "MemoListCompletion.h"
#include "TrashBin.h"
#include "doc/ProgramState.h"
#include "model/CMemoList.h"
#include "model/CStyleList.h"
#include "model/DailyBackup.h"
#include "model/MemoFile.h"
#include "model/MemoTrash.h"
#include "model/ModelState.h"
#include "model/RecoveryJournal.h"
#include "platform/CoreTexts.h"
#include "platform/MessageBox.h"
#include "platform/PrivateFolder.h"
#include "text/COleDateTime.h"

std::string DataFilePath(const std::string& name)
{
    return g_doc.startDir + "/" + name;
}

namespace {
// The day's first save keeps a copy of the file as it was. A failed copy never stops the save.
bool BackupBeforeSave(const char* fileName, std::string& error)
{
    const COleDateTime now = COleDateTime::GetCurrentTime();
    return BackupDataFile(
        g_doc.startDir, fileName, now.GetYear(), now.GetMonth(), now.GetDay(), kBackupsKept, error);
}

// One failure, one message: a failed save says that no backup was made either; the backup's
// own message (once a day) only when the save went through.
void ReportSave(const FileResult& saved, bool backedUp, const std::string& backupError,
    const QString& saveError, bool tell = true)
{
    static int s_reportedDay = 0;
    if (!tell)
        return;
    if (!saved.ok) {
        QString text = saveError;
        if (!backedUp)
            text += QCoreApplication::translate("DataFiles", "\n\nﾊﾞｯｸｱｯﾌﾟも作成できませんでした。\n")
                + TranslateCoreText(backupError);
        MessageBox::Show(text, MessageBox::Stop);
        return;
    }
    if (backedUp)
        return;
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const int day = now.GetYear() * 10000 + now.GetMonth() * 100 + now.GetDay();
    if (day == s_reportedDay)
        return;
    s_reportedDay = day;
    MessageBox::Show(
        QCoreApplication::translate("DataFiles", "ﾊﾞｯｸｱｯﾌﾟを作成できませんでした。ﾃﾞｰﾀは保存します。\n\n")
            + TranslateCoreText(backupError),
        MessageBox::Warning);
}

std::vector<const CMemo*> OurMemos()
{
    return std::vector<const CMemo*>(g_model.memoList.begin(), g_model.memoList.end());
}

// Another program's version that cannot be read is kept aside before ours replaces it, and
// the user is told where, without a box that an unattended exit would wait for.
void KeepUnreadable(SyncOutcome outcome, const char* fileName)
{
    if (outcome != SyncOutcome::NotReadable)
        return;
    const std::string aside = SetAsideBrokenFile(DataFilePath(fileName));
    if (aside.empty())
        return;
    // Told by the notice: no start-up message about it later.
    EndRecovery(DataFilePath(fileName));
    IProgramHost* host = ProgramHost();
    if (!host)
        return;
    host->ShowNotice(QCoreApplication::translate(
        "DataFiles", "別のﾌﾟﾛｸﾞﾗﾑが書いた%1を読めなかったため、「%2」として残しました。")
                         .arg(QString::fromUtf8(fileName), QFile::decodeName(aside.c_str())));
}
} // namespace

bool SaveMemoFile()
{
    // The day's copy first: an unreadable version is moved aside (renamed) before ours is written.
    std::string backupError;
    const bool backedUp = BackupBeforeSave(kMemoFileName, backupError);
    int conflicts = 0;
    KeepUnreadable(SyncMemoFile(true, nullptr, &conflicts), kMemoFileName);
    const FileResult r = WriteMemoBase(OurMemos());
    ReportSave(r, backedUp, backupError, QCoreApplication::translate("DataFiles", "ﾃﾞｰﾀﾌｧｲﾙ保存ｴﾗｰ"));
    TellConflicts(conflicts);
    return r.ok;
}

bool SaveStyleFile()
{
    std::string backupError;
    const bool backedUp = BackupBeforeSave(kStyleFileName, backupError);
    int conflicts = 0;
    KeepUnreadable(SyncStyleFile(&conflicts), kStyleFileName);
    const FileResult r = WriteStyleBase();
    ReportSave(r, backedUp, backupError, QCoreApplication::translate("DataFiles", "ｽﾀｲﾙﾌｧｲﾙ保存ｴﾗｰ"));
    TellConflicts(conflicts);
    return r.ok;
}

bool SaveMemoFileAtExit()
{
    // Another version written meanwhile is merged into what is written, not into the windows
    // that are about to go.
    std::string backupError;
    const bool backedUp = BackupBeforeSave(kMemoFileName, backupError);
    std::vector<CMemo> merged;
    const SyncOutcome outcome = SyncMemoFile(false, &merged);
    KeepUnreadable(outcome, kMemoFileName);
    std::vector<const CMemo*> records = OurMemos();
    if (outcome == SyncOutcome::Merged) {
        records.clear();
        for (const CMemo& record : merged)
            records.push_back(&record);
    }
    const FileResult r = WriteMemoBase(records);
    if (r.ok) {
        ReportSave(r, backedUp, backupError, QString(), !g_doc.bUnattendedExit);
        return true;
    }
    const QString where = WriteRescueCopy();
    if (where.isEmpty())
        std::fprintf(stderr, "Fusenpad97: %s\n",
            qPrintable(QCoreApplication::translate("DataFiles", "%1; 救出用のコピーを書けませんでした")
                           .arg(TranslateCoreText(r.error))));
    else
        std::fprintf(stderr, "Fusenpad97: %s\n",
            qPrintable(QCoreApplication::translate(
                "DataFiles", "%1; メモとスタイルの救出用のコピーを %2 に書きました")
                           .arg(TranslateCoreText(r.error), where)));
    // One message, after the rescue: a user whose notes are kept nowhere must know the exit is off.
    const QString saveError = where.isEmpty() ? QCoreApplication::translate("DataFiles",
                                  "ﾃﾞｰﾀﾌｧｲﾙ保存ｴﾗｰ\n\n%1\n\n"
                                  "救出用のｺﾋﾟｰも作れなかったため、終了を取りやめました。"
                                  "ﾃﾞｨｽｸの空きを作ってから、もう一度終了してください。")
                                                    .arg(TranslateCoreText(r.error))
                                              : QCoreApplication::translate("DataFiles", "ﾃﾞｰﾀﾌｧｲﾙ保存ｴﾗｰ");
    ReportSave(r, backedUp, backupError, saveError, !g_doc.bUnattendedExit);
    return !where.isEmpty();
}

QString RescueFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/Fusenpad97");
}

namespace {
// Where a rescue copy may go, in the order tried: a full or read-only disk under one is no
// reason to lose the notes while another still takes them.
QStringList RescuePlaces(bool create)
{
    QStringList places;
    const auto add = [&](const QString& folder) {
        if (!folder.isEmpty() && !places.contains(folder) && (!create || MakePrivateFolder(folder)))
            places.append(folder);
    };
    add(RescueFolder());
    // The data folder may be a link the user made; the rescue folder inside is made new.
    places.append(QFile::decodeName(g_doc.startDir.c_str()));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime))
        add(runtime + QStringLiteral("/Fusenpad97"));
    add(PrivateTempFolder(create));
    return places;
}

// The copy in one place, or empty: a folder that does not hold the notes is removed again.
QString WriteRescueCopyIn(const QString& root, const QString& name)
{
    QString folder = root + QLatin1Char('/') + name;
    for (int n = 2; QFileInfo::exists(folder) || QFileInfo(folder).isSymLink(); ++n)
        folder = root + QLatin1Char('/') + name + QLatin1Char('-') + QString::number(n);
    // The notes may be private: nobody else may read the copy. mkdir never follows a link.
    const QByteArray encoded = QFile::encodeName(folder);
    if (::mkdir(encoded.constData(), 0700) != 0)
        return {};
    const std::string path = encoded.toStdString() + "/";
    const std::vector<const CMemo*> records(g_model.memoList.begin(), g_model.memoList.end());
    std::vector<const CMemoStl*> styles;
    for (const auto& style : g_model.styleList)
        styles.push_back(style.get());
    if (WriteFileAtomically(path + kMemoFileName, WriteMemoStream(records), Links::Refuse).ok) {
        WriteFileAtomically(path + kStyleFileName, WriteStyleStream(styles), Links::Refuse);
        return folder;
    }
    QDir(folder).removeRecursively();
    return {};
}

// A rescue copy worth telling: its memo file reads whole.
bool HoldsNotes(const QString& folder)
{
    std::vector<CMemo> records;
    const FileResult r
        = LoadMemos(QFile::encodeName(folder + QStringLiteral("/Fusenpad.dat")).toStdString(), records);
    return r.ok && !r.missing;
}
} // namespace

QString WriteRescueCopy()
{
    CompleteMemoList();
    const QString name = QStringLiteral("rescue-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (const QString& root : RescuePlaces(true))
        if (const QString folder = WriteRescueCopyIn(root, name); !folder.isEmpty())
            return folder;
    return {};
}

void ReportRescueCopies()
{
    QStringList found;
    for (const QString& place : RescuePlaces(false)) {
        const QDir root(place);
        for (const QString& folder :
            root.entryList({ QStringLiteral("rescue-*") }, QDir::Dirs | QDir::NoSymLinks, QDir::Name))
            if (HoldsNotes(root.filePath(folder)))
                found.append(root.filePath(folder));
    }
    if (found.isEmpty())
        return;
    QString text = QCoreApplication::translate(
        "DataFiles", "前回の終了時にﾒﾓを保存できなかったため、救出用のｺﾋﾟｰを残してあります。\n\n");
    for (const QString& folder : found)
        text += folder + QLatin1Char('\n');
    text += QCoreApplication::translate("DataFiles",
        "\n中の Fusenpad.dat と MemoStyl.dat を終了後にﾃﾞｰﾀﾌｫﾙﾀﾞ（%1）へ戻すと、"
        "そのときのﾒﾓとｽﾀｲﾙが読み込まれます。不要になったらﾌｫﾙﾀﾞを削除してください。")
                .arg(QFile::decodeName(g_doc.startDir.c_str()));
    MessageBox::Show(text, MessageBox::Warning);
}

namespace {
QString Stamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

struct FileKind {
    const char* fileName;
    const char* kind; // null: the trash, which has its own message
    const char* unit;
};
constexpr FileKind kFileKinds[] = {
    { kMemoFileName, QT_TRANSLATE_NOOP("DataFiles", "ﾃﾞｰﾀﾌｧｲﾙ"), QT_TRANSLATE_NOOP("DataFiles", "ﾒﾓ") },
    { kStyleFileName, QT_TRANSLATE_NOOP("DataFiles", "ｽﾀｲﾙﾌｧｲﾙ"), QT_TRANSLATE_NOOP("DataFiles", "ｽﾀｲﾙ") },
    { kTrashFileName, nullptr, nullptr },
};

// Resumed recoveries wait here until the notes are on the screen.
struct PendingReport {
    const FileKind* file;
    ResumedRecovery done;
};
std::vector<PendingReport> s_pendingReports;
} // namespace

std::string SetAsideBrokenFile(const std::string& path)
{
    return BeginRecovery(path, Stamp().toStdString());
}

QString BrokenFileText(const char* kind, const std::string& path, const FileResult& r, const QString& outcome,
    const std::string& aside)
{
    QString text = QCoreApplication::translate("DataFiles", "%1を最後まで読み込めませんでした。\n\n")
                       .arg(QCoreApplication::translate("DataFiles", kind))
        + QFile::decodeName(path.c_str()) + QLatin1Char('\n')
        + QCoreApplication::translate("DataFiles", "理由: %1（%2ﾊﾞｲﾄ目）\n\n")
              .arg(TranslateCoreText(r.error))
              .arg(r.offset)
        + outcome;
    if (aside.empty())
        text += QCoreApplication::translate(
            "DataFiles", "元のﾌｧｲﾙを別名で残せませんでした。保存すると上書きされます。");
    else
        text += QCoreApplication::translate("DataFiles", "元のﾌｧｲﾙは「%1」として残しました。")
                    .arg(QFile::decodeName(aside.c_str()));
    return text;
}

void ReportBrokenFile(const char* kind, const std::string& path, const FileResult& r, std::size_t kept,
    const char* unit, const std::string& aside)
{
    MessageBox::Show(BrokenFileText(kind, path, r,
                         QCoreApplication::translate("DataFiles", "読み込めた%1件の%2で起動します。\n")
                             .arg(kept)
                             .arg(QCoreApplication::translate("DataFiles", unit)),
                         aside),
        MessageBox::Warning);
    EndRecovery(path);
}

void ResumeRecoveries()
{
    for (const FileKind& file : kFileKinds)
        if (auto done = ResumeRecovery(DataFilePath(file.fileName)))
            s_pendingReports.push_back({ &file, std::move(*done) });
}

void ReportResumedRecoveries()
{
    std::vector<PendingReport> reports;
    reports.swap(s_pendingReports);
    for (const PendingReport& report : reports) {
        const std::string path = DataFilePath(report.file->fileName);
        const ResumedRecovery& done = report.done;
        if (report.file->kind)
            ReportBrokenFile(report.file->kind, path, done.read, done.kept, report.file->unit, done.aside);
        else
            ReportBrokenTrash(path, done.read, done.kept, done.aside);
    }
}

void LoadStyleFile()
{
    const std::string path = DataFilePath(kStyleFileName);
    RemoveLeftoverTemporaries(path);
    const std::size_t before = g_model.styleList.GetCount();
    const FileResult r = LoadStyleBase(path, g_model.styleList);
    if (r.ok || r.missing)
        return;
    // Set aside by rename first, then the styles read whole under the name: a kill in between
    // is finished at the next start.
    const std::string aside = SetAsideBrokenFile(path);
    if (!aside.empty())
        SaveStyleFile();
    ReportBrokenFile(QT_TRANSLATE_NOOP("DataFiles", "ｽﾀｲﾙﾌｧｲﾙ"), path, r,
        g_model.styleList.GetCount() - before, QT_TRANSLATE_NOOP("DataFiles", "ｽﾀｲﾙ"), aside);
}
