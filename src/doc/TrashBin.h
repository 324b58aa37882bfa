// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/CMemo.h"

struct FileResult;

// The deleted notes kept in the data directory's trash file, newest first, through the user
// interface: a damaged file is renamed aside and started anew with the records read whole, told
// once; a failed write is told once.

std::vector<CMemo> ReadTrashBin();
bool WriteTrashBin(const std::vector<CMemo>& records);

// Puts the note's whole record in front of the trash. Never stops the deletion.
void MoveToTrashBin(const CMemo& memo);

// Tells the user that the trash file could not be read whole and what became of it.
void ReportBrokenTrash(
    const std::string& path, const FileResult& r, std::size_t kept, const std::string& aside);
