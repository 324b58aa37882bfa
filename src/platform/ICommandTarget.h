// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
