// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeletionLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "Arrange.h"
#include "CMemoWnd.h"
#include "MemoCommands.h"
#include "doc/DataFiles.h"
#include "doc/ProgramState.h"
#include "doc/TrashBin.h"
#include "model/CMemoList.h"
#include "model/ModelState.h"
#include "model/Settings.h"
#include "platform/Codec.h"
#include "platform/MessageBox.h"
#include "resource.h"
#include "text/DateFormat.h"

// Deletes a note, on request after appending its text to a log file. DeleteMemo leads: it asks the
// user when the settings want that, then has WriteDeletionLog append an entry built by
// DeletionLogEntry to the file named by DeletionLogPath, and only then destroys the window and
// passes a copy of the record to the trash. A refusal or a failed log write returns early, with
// the note still in place.
std::string DeletionLogEntry(
    const COleDateTime& deleted, const COleDateTime& updated, const std::string& text)
{
    const std::string slashes(59, '/');
    std::string entry = slashes + "\n";
    entry += ToCp932(QStringLiteral("// [削除] ")) + FormatDate(deleted, kTimeStampFormat)
        + ToCp932(QStringLiteral("   [更新] ")) + FormatDate(updated, kTimeStampFormat) + " //\n";
    entry += slashes + "\n";
    entry += text + "\n\n";
    return entry;
}

std::string DeletionLogPath()
{
    const QString name
        = QFile::decodeName(QByteArray::fromStdString(NormalizeLogPath(Settings::LogPath) + "MemoLog.txt"));
    const QString startDir = QFile::decodeName(QByteArray::fromStdString(g_doc.startDir));
    // filePath returns an absolute name unchanged and puts a relative one below startDir, so
    // "logs/MemoLog.txt" becomes startDir/logs/MemoLog.txt.
    return QFile::encodeName(QDir(startDir).filePath(name)).toStdString();
}

bool WriteDeletionLog(const std::string& displayText, const COleDateTime& updated)
{
    const std::string path = DeletionLogPath();
    const std::string entry = DeletionLogEntry(COleDateTime::GetCurrentTime(), updated, displayText);
    QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    // The log holds the text of deleted notes: private like the data files.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Append, QFile::ReadOwner | QFile::WriteOwner);
    if (ok) {
        // A short write must keep the note: it would be gone without its log entry.
        ok = file.write(entry.data(), static_cast<qint64>(entry.size())) == static_cast<qint64>(entry.size());
        // QFile buffers writes, so a full disk may show only here. flush stands first in the
        // condition so that it runs even after a short write.
        ok = file.flush() && ok;
        file.close();
    }
    if (!ok) {
        MessageBox::Show(
            QCoreApplication::translate("DeletionLog", "ﾛｸﾞﾌｧｲﾙ(%1)が使用できません").arg(file.fileName()),
            MessageBox::Warning);
        return false;
    }
    return true;
}

void DeleteMemo(CMemoWnd* wnd, bool toLog)
{
    // Taken before the question, so the log gets the text as it stood when the command came.
    const std::string text = wnd->m_memo.GetDisplayText();
    if (Settings::DelConf) {
        const QString what = toLog ? QCoreApplication::translate("DeletionLog", "ﾛｸﾞに保存")
                                   : QCoreApplication::translate("DeletionLog", "廃棄");
        if (MessageBox::Show(QCoreApplication::translate("DeletionLog", "指定したﾒﾓを%1します\n").arg(what),
                MessageBox::Warning, MessageBox::OkCancel)
            != MessageBox::AnswerOk)
            return;
    }
    if (toLog && !WriteDeletionLog(text, wnd->m_memo.m_updated))
        return;
    // The note leaves the screen first: a message about the trash never holds it there.
    CMemo record;
    // DestroyMemo frees the window together with its record, so the trash needs this copy and wnd
    // must not be used after that call.
    record.Copy(wnd->m_memo);
    g_model.bModified = 1;
    wnd->DestroyMemo();
    if (Settings::SortDel)
        ArrangeMemos(Settings::SortPos ? ID_ARRANGE_RIGHT : ID_ARRANGE_LEFT);
    MoveToTrashBin(record);
}
