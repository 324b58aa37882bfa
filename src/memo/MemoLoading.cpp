#include "MemoLoading.h"

#include <vector>

#include "CMemoWnd.h"
#include "doc/DataFiles.h"
#include "model/MemoFile.h"

// Once a copy of a damaged file is aside, the records read whole replace it at once (before
// the message box, which an exit request may interrupt), so the name always holds notes.
void LoadMemoFile()
{
    const std::string path = DataFilePath(kMemoFileName);
    RemoveLeftoverTemporaries(path);
    std::vector<CMemo> records;
    const FileResult r = LoadMemos(path, records);
    for (const CMemo& record : records)
        new CMemoWnd(&record);
    RaiseTopmostMemos();
    if (r.ok || r.missing)
        return;
    const std::string aside = SetAsideBrokenFile(path);
    if (!aside.empty())
        SaveMemoFile();
    ReportBrokenFile("ﾃﾞｰﾀﾌｧｲﾙ", path, r, records.size(), "ﾒﾓ", aside);
}
