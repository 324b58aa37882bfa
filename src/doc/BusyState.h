#pragma once

extern int g_bBusy; // an edit window or a modal dialog is open

// Holds g_bBusy for the lifetime of a modal dialog or an edit window's opening.
class CBusyGuard {
public:
    CBusyGuard() { g_bBusy = 1; }
    ~CBusyGuard() { g_bBusy = 0; }
    CBusyGuard(const CBusyGuard&) = delete;
    CBusyGuard& operator=(const CBusyGuard&) = delete;
};
