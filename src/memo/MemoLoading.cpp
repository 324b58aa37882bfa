// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoLoading.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CMemoWnd.h"
#include "doc/DataFiles.h"
#include "doc/DataSync.h"
#include "doc/MemoListCompletion.h"
#include "model/MemoFile.h"

namespace {

// A batch of windows between two turns of the event loop: each note is exposed and painted
// while the queue is short (Qt scans the whole queue for every expose), and input waits no
// longer than one batch. A busy X server or window manager makes each window slow: the batch
// also ends after a short time.
constexpr std::size_t kBatch = 64;
constexpr qint64 kBatchMs = 25;
// The next batch waits until the window manager has shown the last window of the batch before
// this one, so its backlog (and the X server's, which it grabs while it takes a window) stays
// two batches long and a menu opened meanwhile is not queued behind thousands of windows, while
// the program makes one batch as the server takes the other. A window that is never exposed
// (covered at once) holds the next batch no longer than this.
constexpr int kExposeWaitMs = 250;

// Calls back once the watched window is exposed.
class ExposeWatch : public QObject {
public:
    ExposeWatch(QWindow* window, std::function<void()> exposed)
        : m_exposed(std::move(exposed))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed() && m_exposed) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, std::exchange(m_exposed, nullptr));
        }
        return false;
    }

private:
    std::function<void()> m_exposed;
};

struct Loading {
    std::vector<CMemo> records;
    std::size_t made = 0; // notes (objects) made, in file order
    std::vector<QPointer<CMemoWnd>> notes;
    std::size_t shown = 0; // of notes, handed their first show
    std::function<void(std::size_t, std::size_t)> progress;
    QPointer<CMemoWnd> lastShown; // of the latest batch
    QPointer<CMemoWnd> inFlight; // the last of the batch before it
    unsigned batch = 0;
    std::unique_ptr<ExposeWatch> watch;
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
bool MakeBatch(bool timed)
{
    Loading& l = *s_loading;
    std::size_t windows = 0;
    QElapsedTimer clock;
    clock.start();
    while (windows < kBatch && (windows == 0 || !timed || clock.elapsed() < kBatchMs)
        && (l.shown < l.made || l.made < l.records.size())) {
        if (l.shown == l.made)
            MakeNote(l);
        if (CMemoWnd* note = l.notes[l.shown++]) {
            note->ShowMade();
            if (note->isVisible()) {
                ++windows;
                l.lastShown = note;
            }
        }
    }
    // Qt posts a repaint for every widget it shows; taken now, it marks the notes before their
    // first expose, which then paints each once (taken after it, each note was painted twice).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    if (l.shown < l.records.size()) {
        if (l.progress)
            l.progress(l.shown, l.records.size());
        return false;
    }
    EndLoading();
    return true;
}

void MakeBatchesFromEventLoop();

void ScheduleNextBatch()
{
    Loading& l = *s_loading;
    const unsigned batch = ++l.batch;
    const auto next = [batch] {
        if (s_loading && s_loading->batch == batch)
            MakeBatchesFromEventLoop();
    };
    QWindow* last = l.inFlight ? l.inFlight->windowHandle() : nullptr;
    l.inFlight = l.lastShown;
    if (!last || last->isExposed()) {
        l.watch.reset();
        QTimer::singleShot(0, next);
        return;
    }
    l.watch = std::make_unique<ExposeWatch>(last, next);
    QTimer::singleShot(kExposeWaitMs, next);
}

void MakeBatchesFromEventLoop()
{
    if (s_loading && !MakeBatch(true))
        ScheduleNextBatch();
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
    const FileResult r = LoadMemoBase(path, l->records);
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
    ReportBrokenFile(QT_TRANSLATE_NOOP("DataFiles", "ﾃﾞｰﾀﾌｧｲﾙ"), path, r, total, QT_TRANSLATE_NOOP("DataFiles", "ﾒﾓ"), aside);
}

void StopLoadingMemos()
{
    s_loading.reset();
    SetMemoListCompletion(nullptr);
}

void LoadMemoFile()
{
    StartLoadingMemos();
    while (s_loading && !MakeBatch(false)) { }
}
