#include "DataFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <vector>

#include "DataSync.h"
#include "IProgramHost.h"
#include "MemoListCompletion.h"
#include "model/CMemoList.h"
#include "model/CStyleList.h"
#include "model/DailyBackup.h"
#include "model/MemoFile.h"
#include "platform/CoreTexts.h"
#include "platform/MessageBox.h"
#include "text/COleDateTime.h"

std::string g_startDir;
std::string g_dataDirOption;

std::string DataFilePath(const std::string& name)
{
    return g_startDir + "/" + name;
}

namespace {
// The day's first save keeps a copy of the file as it was. A failed copy never stops the save.
bool BackupBeforeSave(const char* fileName, std::string& error)
{
    const COleDateTime now = COleDateTime::GetCurrentTime();
    return BackupDataFile(g_startDir, fileName, now.GetYear(), now.GetMonth(), now.GetDay(), kBackupsKept, error);
}

// One failure, one message: a failed save says that no backup was made either; the backup's
// own message (once a day) only when the save went through.
void ReportSave(const FileResult& saved, bool backedUp, const std::string& backupError, const QString& saveError,
    bool tell = true)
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
    MessageBox::Show(QCoreApplication::translate("DataFiles", "ﾊﾞｯｸｱｯﾌﾟを作成できませんでした。ﾃﾞｰﾀは保存します。\n\n")
            + TranslateCoreText(backupError),
        MessageBox::Warning);
}

std::vector<const CMemo*> OurMemos()
{
    return std::vector<const CMemo*>(g_memoList.begin(), g_memoList.end());
}

// Another program's version that cannot be read is kept aside before ours replaces it, and
// the user is told where, without a box that an unattended exit would wait for.
void KeepUnreadable(SyncOutcome outcome, const char* fileName)
{
    if (outcome != SyncOutcome::NotReadable)
        return;
    const std::string aside = SetAsideBrokenFile(DataFilePath(fileName));
    IProgramHost* host = ProgramHost();
    if (!host || aside.empty())
        return;
    host->ShowNotice(QCoreApplication::translate("DataFiles", "別のﾌﾟﾛｸﾞﾗﾑが書いた%1を読めなかったため、「%2」として残しました。")
                         .arg(QString::fromUtf8(fileName), QFile::decodeName(aside.c_str())));
}
} // namespace

bool SaveMemoFile()
{
    CompleteMemoList();
    int conflicts = 0;
    KeepUnreadable(SyncMemoFile(true, nullptr, &conflicts), kMemoFileName);
    std::string backupError;
    const bool backedUp = BackupBeforeSave(kMemoFileName, backupError);
    const FileResult r = WriteMemoBase(OurMemos());
    ReportSave(r, backedUp, backupError, QCoreApplication::translate("DataFiles", "ﾃﾞｰﾀﾌｧｲﾙ保存ｴﾗｰ"));
    TellConflicts(conflicts);
    return r.ok;
}

bool SaveStyleFile()
{
    int conflicts = 0;
    KeepUnreadable(SyncStyleFile(&conflicts), kStyleFileName);
    std::string backupError;
    const bool backedUp = BackupBeforeSave(kStyleFileName, backupError);
    const FileResult r = WriteStyleBase();
    ReportSave(r, backedUp, backupError, QCoreApplication::translate("DataFiles", "ｽﾀｲﾙﾌｧｲﾙ保存ｴﾗｰ"));
    TellConflicts(conflicts);
    return r.ok;
}

bool g_bUnattendedExit = false;

bool SaveMemoFileAtExit()
{
    CompleteMemoList();
    // Another version written meanwhile is merged into what is written, not into the windows
    // that are about to go.
    std::vector<CMemo> merged;
    const SyncOutcome outcome = SyncMemoFile(false, &merged);
    KeepUnreadable(outcome, kMemoFileName);
    std::vector<const CMemo*> records = OurMemos();
    if (outcome == SyncOutcome::Merged) {
        records.clear();
        for (const CMemo& record : merged)
            records.push_back(&record);
    }
    std::string backupError;
    const bool backedUp = BackupBeforeSave(kMemoFileName, backupError);
    const FileResult r = WriteMemoBase(records);
    if (r.ok) {
        ReportSave(r, backedUp, backupError, QString(), !g_bUnattendedExit);
        return true;
    }
    ReportSave(r, backedUp, backupError, QCoreApplication::translate("DataFiles", "ﾃﾞｰﾀﾌｧｲﾙ保存ｴﾗｰ"), !g_bUnattendedExit);
    const QString where = WriteRescueCopy();
    if (where.isEmpty())
        std::fprintf(stderr, "Fusenpad97: %s\n",
            qPrintable(QCoreApplication::translate("DataFiles", "%1; 救出用のコピーを書けませんでした")
                    .arg(TranslateCoreText(r.error))));
    else
        std::fprintf(stderr, "Fusenpad97: %s\n",
            qPrintable(QCoreApplication::translate("DataFiles", "%1; メモとスタイルの救出用のコピーを %2 に書きました")
                    .arg(TranslateCoreText(r.error), where)));
    return false;
}

QString RescueFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/Fusenpad97");
}

QString WriteRescueCopy()
{
    CompleteMemoList();
    const QString root = RescueFolder();
    const QString stem = root + QStringLiteral("/rescue-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString folder = stem;
    for (int n = 2; QFileInfo::exists(folder); ++n)
        folder = stem + QLatin1Char('-') + QString::number(n);
    // The notes may be private: nobody else may read the copy.
    if (!QDir().mkpath(root) || !QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return {};
    const std::string path = QFile::encodeName(folder).toStdString() + "/";
    const std::vector<const CMemo*> records(g_memoList.begin(), g_memoList.end());
    std::vector<const CMemoStl*> styles;
    for (const auto& style : g_styleList)
        styles.push_back(style.get());
    const bool memos = WriteFileAtomically(path + kMemoFileName, WriteMemoStream(records)).ok;
    const bool looks = WriteFileAtomically(path + kStyleFileName, WriteStyleStream(styles)).ok;
    return memos || looks ? folder : QString();
}

void ReportRescueCopies()
{
    const QDir root(RescueFolder());
    const QStringList folders = root.entryList({ QStringLiteral("rescue-*") }, QDir::Dirs, QDir::Name);
    if (folders.isEmpty())
        return;
    QString text
        = QCoreApplication::translate("DataFiles", "前回の終了時にﾒﾓを保存できなかったため、救出用のｺﾋﾟｰを残してあります。\n\n");
    for (const QString& folder : folders)
        text += root.filePath(folder) + QLatin1Char('\n');
    text += QCoreApplication::translate("DataFiles", "\n中の Fusenpad.dat と MemoStyl.dat を終了後にﾃﾞｰﾀﾌｫﾙﾀﾞ（%1）へ戻すと、"
                                         "そのときのﾒﾓとｽﾀｲﾙが読み込まれます。不要になったらﾌｫﾙﾀﾞを削除してください。")
                .arg(QFile::decodeName(g_startDir.c_str()));
    MessageBox::Show(text, MessageBox::Warning);
}

std::string SetAsideBrokenFile(const std::string& path)
{
    return SetAsideDataFile(
        path, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString());
}

void ReportBrokenFile(const char* kind, const std::string& path, const FileResult& r, std::size_t kept,
    const char* unit, const std::string& aside)
{
    QString text = QCoreApplication::translate("DataFiles", "%1を最後まで読み込めませんでした。\n\n")
                       .arg(QCoreApplication::translate("DataFiles", kind))
        + QFile::decodeName(path.c_str()) + QLatin1Char('\n')
        + QCoreApplication::translate("DataFiles", "理由: %1（%2ﾊﾞｲﾄ目）\n\n").arg(TranslateCoreText(r.error)).arg(r.offset)
        + QCoreApplication::translate("DataFiles", "読み込めた%1件の%2で起動します。\n")
              .arg(kept)
              .arg(QCoreApplication::translate("DataFiles", unit));
    if (aside.empty())
        text += QCoreApplication::translate("DataFiles", "元のﾌｧｲﾙを別名で残せませんでした。保存すると上書きされます。");
    else
        text += QCoreApplication::translate("DataFiles", "元のﾌｧｲﾙは「%1」として残しました。").arg(QFile::decodeName(aside.c_str()));
    MessageBox::Show(text, MessageBox::Warning);
}

void LoadStyleFile()
{
    const std::string path = DataFilePath(kStyleFileName);
    RemoveLeftoverTemporaries(path);
    const std::size_t before = g_styleList.GetCount();
    const FileResult r = LoadStyleBase(path, g_styleList);
    if (r.ok || r.missing)
        return;
    const std::string aside = SetAsideBrokenFile(path);
    if (!aside.empty())
        SaveStyleFile();
    ReportBrokenFile(QT_TRANSLATE_NOOP("DataFiles", "ｽﾀｲﾙﾌｧｲﾙ"), path, r, g_styleList.GetCount() - before,
        QT_TRANSLATE_NOOP("DataFiles", "ｽﾀｲﾙ"), aside);
}
