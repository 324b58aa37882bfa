// SPDX-License-Identifier: GPL-3.0-or-later
#include "CMemoList.h"

#include "CMemo.h"

namespace {
// Removes and counts records in a list, with one hidden-window query shared by all lists.
CMemoList::HiddenQuery s_hiddenQuery = nullptr;
}

void CMemoList::Remove(CMemo* memo)
{
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if (*it == memo) {
            // Erasing invalidates the iterator, so the loop must end here.
            m_items.erase(it);
            return;
        }
    }
}

void CMemoList::SetHiddenQuery(HiddenQuery query)
{
    s_hiddenQuery = query;
}

int CMemoList::CountMemos(int hidden, int secret, int locked) const
{
    int count = 0;
    for (const CMemo* memo : m_items) {
        const bool isHidden = !s_hiddenQuery || s_hiddenQuery(memo);
        // The filters combine with "and": (1, -1, 0) counts hidden, unlocked records, secret or
        // not.
        if ((hidden == -1 || hidden == int(isHidden)) && (secret == -1 || secret == int(memo->m_secret != 0))
            && (locked == -1 || locked == int(memo->m_locked != 0)))
            ++count;
    }
    return count;
}
