// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <string>

struct FileResult;

// Full path of a data file in the data directory.
std::string DataFilePath(const std::string& name);

// The data files through the user interface: a failure is shown in a message box
// ("ﾃﾞｰﾀﾌｧｲﾙ保存ｴﾗｰ" / "ｽﾀｲﾙﾌｧｲﾙ保存ｴﾗｰ"). Return true on success.
bool SaveMemoFile();
bool SaveStyleFile();

// The exit's save of the memo file. When it fails, a rescue copy of the notes and styles goes
// to the first of RescueFolder(), the data folder, $XDG_RUNTIME_DIR/Fusenpad97 and a private
// folder in /tmp that takes it, and stderr says where; a box is shown only when a user asked
// for the exit (not for a signal or the session's end, when nobody may be there to close it).
// Returns false when the notes were neither saved nor rescued.
bool SaveMemoFileAtExit();

// "$XDG_STATE_HOME/Fusenpad97" (default ~/.local/state/Fusenpad97).
QString RescueFolder();
// Writes the memo and style lists into a new folder "rescue-yyyymmdd-hhmmss" of the first place
// that takes the memo file. Returns that folder, empty when no place did.
QString WriteRescueCopy();
// At start-up: tells the user where earlier rescue copies holding notes wait.
void ReportRescueCopies();

// Start-up reading of the styles into g_model.styleList. A file that cannot be read whole is
// renamed aside, the user is told, and the styles read whole are kept.
void LoadStyleFile();
// Renames a damaged file to "<name>.broken-yyyymmdd-hhmmss", noting it in a journal until
// ReportBrokenFile has told the user. Returns the new name, empty when the file could not be moved.
std::string SetAsideBrokenFile(const std::string& path);
// Tells the user that a data file could not be read whole and what became of it; the recovery
// is then complete.
void ReportBrokenFile(const char* kind, const std::string& path, const FileResult& r, std::size_t kept,
    const char* unit, const std::string& aside);
// The message's text, with outcome (a line) saying what the program goes on with.
QString BrokenFileText(const char* kind, const std::string& path, const FileResult& r, const QString& outcome,
    const std::string& aside);

// At start-up, before the files are read: finishes recoveries that a kill interrupted.
void ResumeRecoveries();
// Once the notes are shown: tells the user about them.
void ReportResumedRecoveries();
