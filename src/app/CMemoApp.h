#pragma once

#include <memory>
#include <string>

class CMainFrame;
class CQtSettingsStore;
class SingleInstance;

// Start-up and shut-down of the program.
class CMemoApp {
public:
    CMemoApp();
    ~CMemoApp();

    // Returns false when the program must end at once (a second instance).
    bool InitInstance();
    int ExitInstance();

private:
    std::unique_ptr<SingleInstance> m_instanceLock;
    std::unique_ptr<CQtSettingsStore> m_store;
    std::unique_ptr<CMainFrame> m_mainFrame;
    bool m_exitRequested = false; // a signal or the session's end asked the program to close
};

extern std::string g_startDir; // the data directory, fixed at start-up
extern int g_bBusy; // an edit window or a modal dialog is open

// Full path of a data file in the data directory.
std::string DataFilePath(const std::string& name);

// The data files through the user interface: a failure is shown in a message box
// ("ﾃﾞｰﾀﾌｧｲﾙ保存ｴﾗｰ" / "ｽﾀｲﾙﾌｧｲﾙ保存ｴﾗｰ"). Return true on success.
bool SaveMemoFile();
bool SaveStyleFile();

// Start-up reading: one note window per record of the memo file, the styles into
// g_styleList. A file that cannot be read whole is renamed aside, the user is told, and
// the records read whole are kept.
void LoadMemoFile();
void LoadStyleFile();
// Renames the file to "<name>.broken-yyyymmdd-hhmmss" (copies it when renaming fails).
// Returns the new file name, empty when the file could not be kept.
std::string SetAsideBrokenFile(const std::string& path);

// The classic Japanese faces are shown in the installed IPA fonts.
void InstallFontSubstitutions();

// Holds g_bBusy for the lifetime of a modal dialog or an edit window's opening.
class CBusyGuard {
public:
    CBusyGuard() { g_bBusy = 1; }
    ~CBusyGuard() { g_bBusy = 0; }
    CBusyGuard(const CBusyGuard&) = delete;
    CBusyGuard& operator=(const CBusyGuard&) = delete;
};
