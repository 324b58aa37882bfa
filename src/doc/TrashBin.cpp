// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrashBin.h"

#include <QCoreApplication>

#include "DataFiles.h"
#include "model/MemoTrash.h"
#include "model/RecoveryJournal.h"
#include "platform/CoreTexts.h"
#include "platform/MessageBox.h"

namespace {
// Reads, rewrites and extends the trash file, showing a read failure and a write failure once
// each. Adding a note is a full read, an insertion and a full write, so a damaged file is already
// set aside and rewritten on the way. The two flags are set at the first failure and not cleared
// here.
bool s_writeFailureTold = false;
bool s_damageTold = false;
} // namespace

void ReportBrokenTrash(
    const std::string& path, const FileResult& r, std::size_t kept, const std::string& aside)
{
    MessageBox::Show(BrokenFileText(QT_TRANSLATE_NOOP("DataFiles", "削除したﾒﾓのﾌｧｲﾙ"), path, r,
                         QCoreApplication::translate(
                             "DataFiles", "読み込めた%1件のﾒﾓを残して、削除したﾒﾓの記録を続けます。\n")
                             .arg(kept),
                         aside),
        MessageBox::Warning);
    EndRecovery(path);
}

std::vector<CMemo> ReadTrashBin()
{
    const std::string path = DataFilePath(kTrashFileName);
    std::vector<CMemo> records;
    const FileResult r = LoadTrash(path, records);
    if (r.ok || r.missing)
        return records;
    // Renamed aside and written anew with what was read whole, so it is told once only.
    const std::string aside = SetAsideBrokenFile(path);
    // The rewrite waits for a set-aside name, so with an empty one this function leaves the file
    // as it is.
    if (!aside.empty())
        WriteTrashBin(records);
    if (!s_damageTold) {
        // Set before the message, so a read that starts while it is open does not report again.
        s_damageTold = true;
        ReportBrokenTrash(path, r, records.size(), aside);
    }
    return records;
}

bool WriteTrashBin(const std::vector<CMemo>& records)
{
    const FileResult r = SaveTrash(DataFilePath(kTrashFileName), records);
    if (!r.ok && !s_writeFailureTold) {
        s_writeFailureTold = true;
        MessageBox::Show(QCoreApplication::translate("DataFiles", "削除したﾒﾓを保存できませんでした。\n\n")
                + TranslateCoreText(r.error),
            MessageBox::Warning);
    }
    return r.ok;
}

void MoveToTrashBin(const CMemo& memo)
{
    std::vector<CMemo> records = ReadTrashBin();
    CMemo record;
    record.Copy(memo);
    PushToTrash(records, record);
    // The result is dropped because WriteTrashBin reports its own failure.
    WriteTrashBin(records);
}
