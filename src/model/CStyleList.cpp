// SPDX-License-Identifier: GPL-3.0-or-later
#include "CStyleList.h"

#include <iterator>

// Keeps an ordered list of styles and converts both ways: a style into a fresh note record, and a
// note's looks into a new style. The order carries meaning, because the front style supplies the
// looks for new notes, so adding at the head or moving to index 0 changes what PrepareNewMemo
// copies. Raw pointers handed out stay owned by the list and survive moves within it, until their
// style is deleted or the list is cleared.
CMemo* CStyleList::PrepareNewMemo()
{
    const CMemoStl style = m_items.empty() ? CMemoStl::BuiltInDefault() : *m_items.front();
    // The single prototype is refilled on each call, so a caller that wants to keep the record
    // must copy it before the next one.
    CMemo& memo = m_prototype;
    memo.m_secret = 0;
    memo.m_alarm = 0;
    memo.m_locked = 0;
    memo.m_zOrder = 0;
    memo.m_scheduled = g_neverDate;
    memo.m_updated = g_earliestDate;
    memo.m_size = style.m_size;
    memo.m_frameStyle = style.m_frameStyle;
    memo.m_autoSize = style.m_autoSize;
    memo.m_spacing = style.m_spacing;
    memo.m_textColor = style.m_textColor;
    memo.SetBackColor(style.m_backColor);
    memo.m_text = style.m_template;
    memo.SetFont(style.m_logFont);
    memo.m_pos = { 0, 0 };
    return &memo;
}

CMemoStl* CStyleList::AddStyle(const CMemo& source, const std::string& title, bool autoSize, bool makeDefault)
{
    auto style = std::make_unique<CMemoStl>();
    style->m_size = source.m_size;
    style->m_frameStyle = source.m_frameStyle;
    style->m_spacing = source.m_spacing;
    style->m_textColor = source.m_textColor;
    style->m_backColor = source.GetBackColor();
    style->m_autoSize = autoSize ? 1 : 0;
    style->m_title = title;
    // The note's text is not taken over: this field becomes the text of new notes in
    // PrepareNewMemo.
    style->m_template.clear();
    style->m_logFont = source.GetLogFont();
    return makeDefault ? AddHead(std::move(style)) : AddTail(std::move(style));
}

void CStyleList::DeleteStyle(CMemoStl* style)
{
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if (it->get() == style) {
            // Erasing invalidates the iterator, so the loop must end here.
            m_items.erase(it);
            return;
        }
    }
}

CMemoStl* CStyleList::AddTail(std::unique_ptr<CMemoStl> style)
{
    m_items.push_back(std::move(style));
    return m_items.back().get();
}

CMemoStl* CStyleList::AddHead(std::unique_ptr<CMemoStl> style)
{
    m_items.push_front(std::move(style));
    return m_items.front().get();
}

void CStyleList::MoveTo(CMemoStl* style, std::size_t index)
{
    auto from = m_items.begin();
    while (from != m_items.end() && from->get() != style)
        ++from;
    if (from == m_items.end())
        return;
    // Index counts positions in the list without the moved style; past the end means the tail.
    std::list<std::unique_ptr<CMemoStl>> moved;
    // Splicing relinks the node, so the style keeps its address. From A B C D, moving A to index 2
    // leaves B C D, steps to D and inserts before it: B C A D.
    moved.splice(moved.begin(), m_items, from);
    auto to = m_items.begin();
    for (std::size_t i = 0; i < index && to != m_items.end(); ++i)
        ++to;
    m_items.splice(to, moved);
}

CMemoStl* CStyleList::GetAt(std::size_t index) const
{
    if (index >= m_items.size())
        return nullptr;
    return std::next(m_items.begin(), static_cast<std::ptrdiff_t>(index))->get();
}
