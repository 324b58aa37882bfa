#include "CMemoList.h"
#include "CMemo.h"
CMemoList g_memoList;
int g_bModified = 0;
namespace { CMemoList::HiddenQuery s_query = nullptr; }
void CMemoList::Remove(CMemo* m) { for (auto it = m_items.begin(); it != m_items.end(); ++it) if (*it == m) { m_items.erase(it); return; } }
void CMemoList::SetHiddenQuery(HiddenQuery q) { s_query = q; }
int CMemoList::CountMemos(int h, int s, int l) const {
    int n = 0;
    for (const CMemo* m : m_items) {
        bool hidden = s_query ? s_query(m->m_owner) : m->m_owner == nullptr;
        if ((h == -1 || h == int(hidden)) && (s == -1 || s == int(m->m_secret != 0)) && (l == -1 || l == int(m->m_locked != 0))) ++n;
    }
    return n;
}
