#include "CStyleList.h"
CStyleList g_styleList;
CMemo* CStyleList::PrepareNewMemo() { return &m_prototype; }
CMemoStl* CStyleList::AddStyle(const CMemo&, const std::string&, bool, bool) { return nullptr; }
void CStyleList::DeleteStyle(CMemoStl*) {}
CMemoStl* CStyleList::AddTail(std::unique_ptr<CMemoStl> s) { m_items.push_back(std::move(s)); return m_items.back().get(); }
CMemoStl* CStyleList::AddHead(std::unique_ptr<CMemoStl> s) { m_items.push_front(std::move(s)); return m_items.front().get(); }
void CStyleList::MoveTo(CMemoStl*, std::size_t) {}
CMemoStl* CStyleList::GetAt(std::size_t) const { return nullptr; }
