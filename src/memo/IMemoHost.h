// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "doc/IProgramHost.h"

class CMemo;

// What a note's menu asks of the program: commands that open the edit window or act on
// every note. The main frame implements it and registers itself as the program host.
class IMemoHost : public IProgramHost {
public:
    virtual void EditMemo(CMemo* memo) = 0; // nullptr = a new note
    virtual void CreateFromClipboard() = 0;
    virtual void ShowMemos(int id) = 0;
    virtual void FixAllMemos(int id) = 0;
    virtual void ArrangeMemos(int id) = 0;

protected:
    ~IMemoHost() = default;
};

inline IMemoHost* MemoHost()
{
    return dynamic_cast<IMemoHost*>(ProgramHost());
}
