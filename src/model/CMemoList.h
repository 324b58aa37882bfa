// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <list>

class CMemo;

// The records of all live notes in creation order; does not own them.
class CMemoList {
public:
    using iterator = std::list<CMemo*>::iterator;
    using const_iterator = std::list<CMemo*>::const_iterator;

    void AddTail(CMemo* memo) { m_items.push_back(memo); }
    void Remove(CMemo* memo); // first entry holding it, if any
    void RemoveAll() { m_items.clear(); }
    std::size_t GetCount() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    // Counts records by window hidden, m_secret and m_locked; each filter 0, 1 or -1 for either.
    int CountMemos(int hidden, int secret, int locked) const;

    // Whether a record's window is hidden; the window layer installs it. Without one, every
    // record counts as hidden, as none has a window.
    using HiddenQuery = bool (*)(const CMemo* memo);
    static void SetHiddenQuery(HiddenQuery query);

private:
    std::list<CMemo*> m_items;
};
