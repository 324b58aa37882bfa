#include "DataFiles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "model/CMemoList.h"
#include "model/CStyleList.h"
#include "model/DailyBackup.h"
#include "model/MemoFile.h"
#include "platform/MessageBox.h"
#include "text/COleDateTime.h"

std::string g_startDir;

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

std::string SetAsideBrokenFile(const std::string& path)
{
    const QString original = QFile::decodeName(path.c_str());
    const QString stem = original + QStringLiteral(".broken-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = stem;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = stem + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(original, target) && !QFile::copy(original, target))
        return {};
    return QFile::encodeName(QFileInfo(target).fileName()).toStdString();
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
    const std::size_t before = g_styleList.GetCount();
    const FileResult r = LoadStyles(path, g_styleList);
    if (r.ok || r.missing)
        return;
    const std::string aside = SetAsideBrokenFile(path);
    if (!aside.empty())
        SaveStyleFile();
    ReportBrokenFile("ｽﾀｲﾙﾌｧｲﾙ", path, r, g_styleList.GetCount() - before, "ｽﾀｲﾙ", aside);
}
