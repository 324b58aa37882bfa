// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "CMemo.h"
#include "MemoFile.h"

// Deleted notes, newest first, in the memo file's format.
inline constexpr const char* kTrashFileName = "MemoTrash.dat";
inline constexpr std::size_t kTrashCapacity = 100;

// A missing or empty file is an empty trash; a damaged one (a link in its place too) returns the
// records read whole.
FileResult LoadTrash(const std::string& path, std::vector<CMemo>& records);
// Writes at most kTrashCapacity records atomically, replacing a link rather than following it;
// the notes' dirty flag is left alone.
FileResult SaveTrash(const std::string& path, const std::vector<CMemo>& records);
// Puts memo in front, dropping the oldest beyond the capacity.
void PushToTrash(std::vector<CMemo>& records, const CMemo& memo);
