#include "DataFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <vector>

#include "MemoListCompletion.h"
#include "model/CMemoList.h"
#include "model/CStyleList.h"
#include "model/DailyBackup.h"
#include "model/MemoFile.h"
#include "platform/MessageBox.h"
#include "text/COleDateTime.h"

std::string g_startDir;
std::string g_dataDirOption;

std::string DataFilePath(const std::string& name)
{
    return g_startDir + "/" + name;
}

namespace {
// The day's first save keeps a copy of the file as it was. A failed copy never stops the save
// and is told once a day.
void BackupBeforeSave(const char* fileName)
{
    static int s_reportedDay = 0;
    const COleDateTime now = COleDateTime::GetCurrentTime();
    std::string error;
    if (BackupDataFile(
            g_startDir, fileName, now.GetYear(), now.GetMonth(), now.GetDay(), kBackupsKept, error))
        return;
    const int day = now.GetYear() * 10000 + now.GetMonth() * 100 + now.GetDay();
    if (day == s_reportedDay)
        return;
    s_reportedDay = day;
    MessageBox::Show(QStringLiteral("ﾊﾞｯｸｱｯﾌﾟを作成できませんでした。ﾃﾞｰﾀは保存します。\n\n")
            + QString::fromStdString(error),
        MessageBox::Warning);
}
} // namespace

bool SaveMemoFile()
{
    CompleteMemoList();
    BackupBeforeSave(kMemoFileName);
    const FileResult r = SaveMemos(DataFilePath(kMemoFileName), g_memoList);
    if (!r.ok)
        MessageBox::Show(QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ保存ｴﾗｰ"), MessageBox::Stop);
    return r.ok;
}

bool SaveStyleFile()
{
    BackupBeforeSave(kStyleFileName);
    const FileResult r = SaveStyles(DataFilePath(kStyleFileName), g_styleList);
    if (!r.ok)
        MessageBox::Show(QStringLiteral("ｽﾀｲﾙﾌｧｲﾙ保存ｴﾗｰ"), MessageBox::Stop);
    return r.ok;
}

bool g_bUnattendedExit = false;

bool SaveMemoFileAtExit()
{
    CompleteMemoList();
    const FileResult r = SaveMemos(DataFilePath(kMemoFileName), g_memoList);
    if (r.ok)
        return true;
    if (!g_bUnattendedExit)
        MessageBox::Show(QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ保存ｴﾗｰ"), MessageBox::Stop);
    const QString where = WriteRescueCopy();
    if (where.isEmpty())
        std::fprintf(stderr, "Fusenpad97: %s; no rescue copy could be written\n", r.error.c_str());
    else
        std::fprintf(stderr, "Fusenpad97: %s; rescue copy of the notes and styles written to %s\n",
            r.error.c_str(), QFile::encodeName(where).constData());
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
        = QStringLiteral("前回の終了時にﾒﾓを保存できなかったため、救出用のｺﾋﾟｰを残してあります。\n\n");
    for (const QString& folder : folders)
        text += root.filePath(folder) + QLatin1Char('\n');
    text += QStringLiteral("\n中の Fusenpad.dat と MemoStyl.dat を終了後にﾃﾞｰﾀﾌｫﾙﾀﾞ（%1）へ戻すと、"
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
    QString text = QString::fromUtf8(kind) + QStringLiteral("を最後まで読み込めませんでした。\n\n")
        + QFile::decodeName(path.c_str()) + QLatin1Char('\n')
        + QStringLiteral("理由: %1（%2ﾊﾞｲﾄ目）\n\n").arg(QString::fromStdString(r.error)).arg(r.offset)
        + QStringLiteral("読み込めた%1件の%2で起動します。\n").arg(kept).arg(QString::fromUtf8(unit));
    if (aside.empty())
        text += QStringLiteral("元のﾌｧｲﾙを別名で残せませんでした。保存すると上書きされます。");
    else
        text += QStringLiteral("元のﾌｧｲﾙは「%1」として残しました。").arg(QFile::decodeName(aside.c_str()));
    MessageBox::Show(text, MessageBox::Warning);
}

void LoadStyleFile()
{
    const std::string path = DataFilePath(kStyleFileName);
    RemoveLeftoverTemporaries(path);
    const std::size_t before = g_styleList.GetCount();
    const FileResult r = LoadStyles(path, g_styleList);
    if (r.ok || r.missing)
        return;
    const std::string aside = SetAsideBrokenFile(path);
    if (!aside.empty())
        SaveStyleFile();
    ReportBrokenFile("ｽﾀｲﾙﾌｧｲﾙ", path, r, g_styleList.GetCount() - before, "ｽﾀｲﾙ", aside);
}
