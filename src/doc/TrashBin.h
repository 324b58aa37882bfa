#pragma once

#include <vector>

#include "model/CMemo.h"

// The deleted notes kept in the data directory's trash file, newest first, through the user
// interface: a damaged file is set aside and the user told, a failed write is told once.

std::vector<CMemo> ReadTrashBin();
bool WriteTrashBin(const std::vector<CMemo>& records);

// Puts the note's whole record in front of the trash. Never stops the deletion.
void MoveToTrashBin(const CMemo& memo);
