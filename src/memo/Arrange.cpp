// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arrange.h"

#include <string>
#include <utility>
#include <vector>

#include "CMemoWnd.h"
#include "MemoWindows.h"
#include "model/CMemoList.h"
#include "model/ModelState.h"
#include "model/Settings.h"
#include "resource.h"

namespace {

struct Entry {
    CMemo* memo;
    int top;
    std::string text; // the display text, when ordering by content
};

bool KeyLess(const Entry& a, const Entry& b)
{
    // Display texts compare byte by byte (std::string compares chars as unsigned).
    return Settings::SortCont ? a.text < b.text : a.top < b.top;
}

} // namespace

void ArrangeMemos(int id)
{
    std::vector<Entry> memos;
    CMemo* anchor = nullptr;
    for (CMemo* memo : g_model.memoList) {
        if (const CMemoWnd* w = WindowOf(memo); !w || !w->isVisible() || memo->m_locked)
            continue;
        memos.push_back({ memo, memo->m_pos.y, Settings::SortCont ? memo->GetDisplayText() : std::string() });
        if (!anchor || memo->m_pos.y < anchor->m_pos.y)
            anchor = memo;
    }
    const std::size_t n = memos.size();
    if (n < 2)
        return;
    g_model.bModified = 1;

    const int x = anchor->m_pos.x;
    int y = anchor->m_pos.y;
    const int width = anchor->m_size.cx;

    // Selection sort with strict comparison: equal keys may change places (not stable).
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Entry* key = &memos[i];
        std::size_t best = n;
        for (std::size_t j = i + 1; j < n; ++j) {
            if (KeyLess(memos[j], *key)) {
                key = &memos[j];
                best = j;
            }
        }
        if (best != n)
            std::swap(memos[i], memos[best]);
    }

    // Placement moves every top down to the next grid line; start one step higher.
    if (Settings::GridSort)
        y -= Settings::GridSize;
    const int gap = Settings::GridSort ? 0 : Settings::MemoGap;
    const bool alignLeft = id == ID_ARRANGE_LEFT;
    for (std::size_t i = 0; i < n; ++i) {
        CMemo* memo = memos[i].memo;
        const CMemo* previous = i == 0 ? nullptr : memos[i - 1].memo;
        const int top = previous ? previous->m_pos.y + previous->m_size.cy + gap : y;
        const int left = alignLeft ? x : x + width - memo->m_size.cx;
        memo->m_pos = CPoint { left, top };
        WindowOf(memo)->ApplyPlacement(true);
    }
}
