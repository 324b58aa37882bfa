// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "text/COleDateTime.h"

// One entry of the deletion log "MemoLog.txt": the header between two slash lines, the text,
// an empty line; every line the program adds ends in LF.
std::string DeletionLogEntry(
    const COleDateTime& deleted, const COleDateTime& updated, const std::string& text);

// LogPath + "MemoLog.txt" as a file-system path; a relative folder lies in the data directory.
std::string DeletionLogPath();

// Appends the entry for a note updated at `updated`, deleted now. On failure tells the user
// "ﾛｸﾞﾌｧｲﾙ(...)が使用できません" and returns false.
bool WriteDeletionLog(const std::string& displayText, const COleDateTime& updated);
