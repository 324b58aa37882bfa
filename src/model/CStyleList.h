// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>

#include "CMemo.h"
#include "CMemoStl.h"

// The styles in the user's order, head = default style; owns them. Also holds the
// prototype record from which new notes start.
class CStyleList {
public:
    using iterator = std::list<std::unique_ptr<CMemoStl>>::iterator;
    using const_iterator = std::list<std::unique_ptr<CMemoStl>>::const_iterator;

    // Fills the prototype from the default style and returns it.
    CMemo* PrepareNewMemo();
    // A style from a note's looks; at the head when makeDefault, else at the tail.
    CMemoStl* AddStyle(const CMemo& source, const std::string& title, bool autoSize, bool makeDefault);
    // Unlinks and deletes the style if it is in the list; otherwise nothing.
    void DeleteStyle(CMemoStl* style);

    CMemoStl* AddTail(std::unique_ptr<CMemoStl> style);
    CMemoStl* AddHead(std::unique_ptr<CMemoStl> style);
    // Moves a style to index (0 = head), for the style edit dialog.
    void MoveTo(CMemoStl* style, std::size_t index);
    void RemoveAll() { m_items.clear(); }

    std::size_t GetCount() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }
    CMemoStl* GetAt(std::size_t index) const; // nullptr past the end
    CMemoStl* GetHead() const { return m_items.empty() ? nullptr : m_items.front().get(); }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

private:
    std::list<std::unique_ptr<CMemoStl>> m_items;
    CMemo m_prototype;
};
