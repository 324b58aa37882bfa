// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The windows' shared program-wide state. A new global of these rooms goes here, so that
// ResetProgramState() cannot miss it.
struct DocState {
    int bBusy = 0; // an edit window or a modal dialog is open
    std::string startDir; // the data directory, fixed at start-up
    // The folder given with --data-dir, empty when the default one is used; the login start keeps it.
    std::string dataDirOption;
    bool bUnattendedExit = false; // a signal or the session's end is closing the program
};

extern DocState g_doc;

// Everything as at a fresh start: the lists (without their windows: close those first), the
// flags, the data folder and the settings' defaults.
void ResetProgramState();
