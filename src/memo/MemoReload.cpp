// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoReload.h"

#include <vector>

#include "CMemoWnd.h"
#include "MemoWindows.h"
#include "doc/DataSync.h"
#include "model/CMemoList.h"
#include "model/MemoMerge.h"
#include "model/ModelState.h"
#include "platform/WindowLayer.h"

namespace {

// The window shows the record now; its visibility changes only with the secret flag.
void Update(CMemoWnd* window, const CMemo& record)
{
    // The old secret flag and layer are read before Copy overwrites them, because the steps below
    // act only on a change.
    const bool wasSecret = window->m_memo.m_secret != 0;
    const int layer = window->m_memo.m_zOrder;
    window->m_memo.Copy(record);
    if (window->m_memo.m_zOrder != layer)
        SetWindowLayer(window, window->m_memo.m_zOrder);
    window->RefreshLooks();
    window->setGeometry(record.m_pos.x, record.m_pos.y, record.m_size.cx, record.m_size.cy);
    if (window->m_memo.m_autoSize)
        window->AutoSize();
    else
        window->SetDisplayText();
    window->UpdateTimer();
    window->PlaceOnScreens();
    const bool secret = window->m_memo.m_secret != 0;
    if (secret && !wasSecret)
        window->hide();
    else if (!secret && wasSecret)
        window->show();
    window->update();
}

// Walks the merged entries in order, updating or creating windows, then destroys the windows of
// records that no entry kept, and finally rebuilds the list from the windows collected in order.
void Apply(const MergeResult& result, const std::vector<const CMemo*>& ours, const std::vector<CMemo>& theirs,
    const std::string& stamp, int offset)
{
    std::vector<bool> kept(ours.size(), false);
    std::vector<CMemoWnd*> order;
    order.reserve(result.entries.size());
    bool newWindows = false;
    for (const MergeEntry& e : result.entries) {
        CMemoWnd* window = nullptr;
        // An OtherVersion entry gets a second window even if it names one of ours, and it does not
        // mark ours as kept. An entry from Theirs with a matching record of ours reuses that
        // window.
        if (e.ours >= 0 && e.from != MergeEntry::From::OtherVersion) {
            kept[static_cast<std::size_t>(e.ours)] = true;
            window = WindowOf(ours[static_cast<std::size_t>(e.ours)]);
            if (window && e.from == MergeEntry::From::Theirs)
                Update(window, theirs[static_cast<std::size_t>(e.theirs)]);
        } else {
            const CMemo record = e.from == MergeEntry::From::OtherVersion
                ? OtherVersionOf(theirs[static_cast<std::size_t>(e.theirs)], stamp, offset)
                : theirs[static_cast<std::size_t>(e.theirs)];
            window = new CMemoWnd(&record);
            newWindows = true;
        }
        // A kept record without a window adds nothing here, so it is also absent from the rebuilt
        // list.
        if (window)
            order.push_back(window);
    }
    // This must follow the loop above, since kept is complete only then.
    for (std::size_t i = 0; i < ours.size(); ++i)
        if (CMemoWnd* w = kept[i] ? nullptr : WindowOf(ours[i]))
            w->DestroyMemo();
    // The list takes the merged order, which the next save writes.
    g_model.memoList.RemoveAll();
    // The list points at the record inside each window, so an entry is valid only as long as its
    // window exists.
    for (CMemoWnd* window : order)
        g_model.memoList.AddTail(&window->m_memo);
    if (newWindows)
        RaiseTopmostMemos();
}

} // namespace

void InstallMemoReload()
{
    SetMemoMergeHandler(&Apply);
}
