// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "doc/ProgramState.h"

// Holds g_doc.bBusy for the lifetime of a modal dialog or an edit window. Several can be open
// at once: the busy state ends with the last one.
class CBusyGuard {
public:
    CBusyGuard() { g_doc.bBusy = ++s_holders > 0 ? 1 : 0; }
    ~CBusyGuard() { g_doc.bBusy = --s_holders > 0 ? 1 : 0; }
    CBusyGuard(const CBusyGuard&) = delete;
    CBusyGuard& operator=(const CBusyGuard&) = delete;

private:
    inline static int s_holders = 0;
};
