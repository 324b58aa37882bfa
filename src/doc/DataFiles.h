#pragma once

#include <cstddef>
#include <string>

struct FileResult;

extern std::string g_startDir; // the data directory, fixed at start-up

// Full path of a data file in the data directory.
std::string DataFilePath(const std::string& name);

// The data files through the user interface: a failure is shown in a message box
// ("ﾃﾞｰﾀﾌｧｲﾙ保存ｴﾗｰ" / "ｽﾀｲﾙﾌｧｲﾙ保存ｴﾗｰ"). Return true on success.
bool SaveMemoFile();
bool SaveStyleFile();

// Start-up reading of the styles into g_styleList. A file that cannot be read whole is
// renamed aside, the user is told, and the styles read whole are kept.
void LoadStyleFile();
// Renames the file to "<name>.broken-yyyymmdd-hhmmss" (copies it when renaming fails).
// Returns the new file name, empty when the file could not be kept.
std::string SetAsideBrokenFile(const std::string& path);
// Tells the user that a data file could not be read whole and what became of it.
void ReportBrokenFile(const char* kind, const std::string& path, const FileResult& r, std::size_t kept,
    const char* unit, const std::string& aside);
