// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Copies a data file ("Fusenpad.dat") to "<dir>/backups/Fusenpad-yyyymmdd.dat" unless the
// day's copy exists already, then keeps only the `keep` newest copies of that file.
// Call it before the day's saves: the copy is the file as it was before them.
// A missing data file needs no copy. Returns false with a UTF-8 reason on failure.
bool BackupDataFile(const std::string& dataDir, const std::string& fileName, int year, int month, int day,
    int keep, std::string& error);

inline constexpr int kBackupsKept = 14;
inline constexpr const char* kBackupFolder = "backups";
