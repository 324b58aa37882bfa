// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// A window that handles menu commands answers for their state here, so that every menu
// built from a table shows it the same way when it opens.
class ICommandTarget {
public:
    // False for an id the window does not handle: a menu offering it is a fault.
    virtual bool HasCommand(int id) const = 0;
    virtual bool IsCommandEnabled(int id) const = 0;
    virtual bool IsCommandChecked(int id) const = 0;

protected:
    ~ICommandTarget() = default;
};

// The row of a window's command table (rows with an `id`) for the id; nullptr when absent.
template <class Entry, std::size_t N> const Entry* FindCommandRow(const Entry (&table)[N], int id)
{
    for (const Entry& e : table)
        if (e.id == id)
            return &e;
    return nullptr;
}
