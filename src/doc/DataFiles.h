#pragma once

#include <QString>
#include <cstddef>
#include <string>

struct FileResult;

extern std::string g_startDir; // the data directory, fixed at start-up
// The folder given with --data-dir, empty when the default one is used; the login start keeps it.
extern std::string g_dataDirOption;

// Full path of a data file in the data directory.
std::string DataFilePath(const std::string& name);

// The data files through the user interface: a failure is shown in a message box
// ("ﾃﾞｰﾀﾌｧｲﾙ保存ｴﾗｰ" / "ｽﾀｲﾙﾌｧｲﾙ保存ｴﾗｰ"). Return true on success.
bool SaveMemoFile();
bool SaveStyleFile();

// The exit's save of the memo file. When it fails, a rescue copy of the notes and styles goes
// to RescueFolder() and stderr says where; the save-error box is shown only when a user asked
// for the exit (not for a signal or the session's end, when nobody may be there to close it).
bool SaveMemoFileAtExit();
extern bool g_bUnattendedExit; // a signal or the session's end is closing the program

// "$XDG_STATE_HOME/Fusenpad97" (default ~/.local/state/Fusenpad97).
QString RescueFolder();
// Writes the memo and style lists into a new folder "rescue-yyyymmdd-hhmmss" of RescueFolder().
// Returns that folder, empty when nothing could be written.
QString WriteRescueCopy();
// At start-up: tells the user where earlier rescue copies wait (nothing when there are none).
void ReportRescueCopies();

// Start-up reading of the styles into g_styleList. A file that cannot be read whole is
// renamed aside, the user is told, and the styles read whole are kept.
void LoadStyleFile();
// Keeps a copy of the file as "<name>.broken-yyyymmdd-hhmmss" (a special file is moved there).
// Returns the new file name, empty when the file could not be kept.
std::string SetAsideBrokenFile(const std::string& path);
// Tells the user that a data file could not be read whole and what became of it.
void ReportBrokenFile(const char* kind, const std::string& path, const FileResult& r, std::size_t kept,
    const char* unit, const std::string& aside);
