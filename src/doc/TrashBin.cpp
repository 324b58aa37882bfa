#include "TrashBin.h"

#include <QCoreApplication>

#include "DataFiles.h"
#include "model/MemoTrash.h"
#include "platform/CoreTexts.h"
#include "platform/MessageBox.h"

namespace {
bool s_writeFailureTold = false;
}

std::vector<CMemo> ReadTrashBin()
{
    const std::string path = DataFilePath(kTrashFileName);
    std::vector<CMemo> records;
    const FileResult r = LoadTrash(path, records);
    if (!r.ok && !r.missing)
        ReportBrokenFile(QT_TRANSLATE_NOOP("DataFiles", "削除したﾒﾓのﾌｧｲﾙ"), path, r, records.size(),
            QT_TRANSLATE_NOOP("DataFiles", "ﾒﾓ"), SetAsideBrokenFile(path));
    return records;
}

bool WriteTrashBin(const std::vector<CMemo>& records)
{
    const FileResult r = SaveTrash(DataFilePath(kTrashFileName), records);
    if (!r.ok && !s_writeFailureTold) {
        s_writeFailureTold = true;
        MessageBox::Show(QCoreApplication::translate("DataFiles", "削除したﾒﾓを保存できませんでした。\n\n") + TranslateCoreText(r.error),
            MessageBox::Warning);
    }
    return r.ok;
}

void MoveToTrashBin(const CMemo& memo)
{
    std::vector<CMemo> records = ReadTrashBin();
    CMemo record;
    record.Copy(memo);
    record.m_owner = nullptr;
    PushToTrash(records, record);
    WriteTrashBin(records);
}
