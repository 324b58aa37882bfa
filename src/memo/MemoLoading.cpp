#include "MemoLoading.h"

#include <QPointer>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "CMemoWnd.h"
#include "doc/DataFiles.h"
#include "doc/MemoListCompletion.h"
#include "model/MemoFile.h"

namespace {

// A batch of windows between two turns of the event loop: each note is exposed and painted
// while the queue is short (Qt scans the whole queue for every expose), and input waits no
// longer than one batch.
constexpr std::size_t kBatch = 64;

struct Loading {
    std::vector<CMemo> records;
    std::size_t made = 0; // notes (objects) made, in file order
    std::vector<QPointer<CMemoWnd>> notes;
    std::size_t shown = 0; // of notes, handed their first show
    std::function<void(std::size_t, std::size_t)> progress;
};
std::unique_ptr<Loading> s_loading;

void MakeNote(Loading& l)
{
    CMemo& record = l.records[l.made++];
    l.notes.emplace_back(new CMemoWnd(&record, CMemoWnd::ShowLater));
    // The note has its copy; the text can be large.
    std::string().swap(record.m_text);
}

void MakeAllNotes()
{
    if (s_loading)
        while (s_loading->made < s_loading->records.size())
            MakeNote(*s_loading);
}

void EndLoading()
{
    const std::unique_ptr<Loading> l = std::move(s_loading);
    SetMemoListCompletion(nullptr);
    RaiseTopmostMemos();
    if (l->progress)
        l->progress(l->records.size(), l->records.size());
}

// One batch; true once every note is shown.
bool MakeBatch()
{
    Loading& l = *s_loading;
    std::size_t windows = 0;
    while (windows < kBatch && (l.shown < l.made || l.made < l.records.size())) {
        if (l.shown == l.made)
            MakeNote(l);
        if (CMemoWnd* note = l.notes[l.shown++]) {
            note->ShowMade();
            windows += note->isVisible() ? 1 : 0;
        }
    }
    if (l.shown < l.records.size()) {
        if (l.progress)
            l.progress(l.shown, l.records.size());
        return false;
    }
    EndLoading();
    return true;
}

void MakeBatchesFromEventLoop()
{
    if (s_loading && !MakeBatch())
        QTimer::singleShot(0, &MakeBatchesFromEventLoop);
}

} // namespace

bool MakingNotes()
{
    return s_loading != nullptr;
}

void StartLoadingMemos(std::function<void(std::size_t, std::size_t)> progress)
{
    StopLoadingMemos();
    auto l = std::make_unique<Loading>();
    l->progress = std::move(progress);
    const std::string path = DataFilePath(kMemoFileName);
    RemoveLeftoverTemporaries(path);
    const FileResult r = LoadMemos(path, l->records);
    const std::size_t total = l->records.size();
    l->notes.reserve(total);
    s_loading = std::move(l);
    SetMemoListCompletion(&MakeAllNotes);
    if (s_loading->progress)
        s_loading->progress(0, total);
    QTimer::singleShot(0, &MakeBatchesFromEventLoop);
    if (r.ok || r.missing)
        return;
    // Once a copy of a damaged file is aside, the records read whole replace it at once (before
    // the message box, which an exit request may interrupt), so the name always holds notes.
    const std::string aside = SetAsideBrokenFile(path);
    if (!aside.empty())
        SaveMemoFile();
    ReportBrokenFile("ﾃﾞｰﾀﾌｧｲﾙ", path, r, total, "ﾒﾓ", aside);
}

void StopLoadingMemos()
{
    s_loading.reset();
    SetMemoListCompletion(nullptr);
}

void LoadMemoFile()
{
    StartLoadingMemos();
    while (s_loading && !MakeBatch()) { }
}
