#include "MemoLoading.h"

#include <QCoreApplication>
#include <vector>

#include "CMemoWnd.h"
#include "doc/DataFiles.h"
#include "doc/DataSync.h"
#include "model/MemoFile.h"

namespace {
bool s_makingNotes = false;
}

bool MakingNotes()
{
    return s_makingNotes;
}

// Once a copy of a damaged file is aside, the records read whole replace it at once (before
// the message box, which an exit request may interrupt), so the name always holds notes.
void LoadMemoFile(const std::function<bool()>& stop)
{
    const std::string path = DataFilePath(kMemoFileName);
    RemoveLeftoverTemporaries(path);
    std::vector<CMemo> records;
    const FileResult r = LoadMemoBase(path, records);
    // The windows are made in batches with the X events answered in between: each note is
    // exposed and painted while the queue is short (Qt scans the whole queue for every expose),
    // and an exit signal is seen at once. User input waits, as the list is not whole yet.
    constexpr std::size_t kBatch = 64;
    s_makingNotes = true;
    for (std::size_t i = 0; i < records.size(); ++i) {
        new CMemoWnd(&records[i]);
        if ((i + 1) % kBatch == 0 || i + 1 == records.size()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            if (stop && stop()) {
                s_makingNotes = false;
                return; // ends without writing anything
            }
        }
    }
    s_makingNotes = false;
    RaiseTopmostMemos();
    if (r.ok || r.missing)
        return;
    const std::string aside = SetAsideBrokenFile(path);
    if (!aside.empty())
        SaveMemoFile();
    ReportBrokenFile(QT_TRANSLATE_NOOP("DataFiles", "ﾃﾞｰﾀﾌｧｲﾙ"), path, r, records.size(), QT_TRANSLATE_NOOP("DataFiles", "ﾒﾓ"), aside);
}
