// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/CMemoList.h"
#include "model/CStyleList.h"

// The model's program-wide state. A new global of the model goes here, so that
// ResetProgramState() cannot miss it.
struct ModelState {
    CMemoList memoList;
    CStyleList styleList;
    int bModified = 0; // records hold changes the memo file does not have yet
};

extern ModelState g_model;
