#pragma once

#include <string>

// Start-up and shut-down of the program.
class CMemoApp {
public:
    // Returns false when the program must end at once (a second instance).
    bool InitInstance();
    int ExitInstance();
};

extern std::string g_startDir; // the data directory, fixed at start-up
extern int g_bBusy;            // an edit window or a modal dialog is open

// Full path of a data file in the data directory.
std::string DataFilePath(const std::string& name);

// The data files through the user interface: a failure is shown in a message box
// ("ﾃﾞｰﾀﾌｧｲﾙ保存ｴﾗｰ" / "ｽﾀｲﾙﾌｧｲﾙ保存ｴﾗｰ"). Return true on success.
bool SaveMemoFile();
bool SaveStyleFile();

// Holds g_bBusy for the lifetime of a modal dialog or an edit window's opening.
class CBusyGuard {
public:
    CBusyGuard() { g_bBusy = 1; }
    ~CBusyGuard() { g_bBusy = 0; }
    CBusyGuard(const CBusyGuard&) = delete;
    CBusyGuard& operator=(const CBusyGuard&) = delete;
};
