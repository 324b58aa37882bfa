// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Whether fileName is a copy that a sync tool made of dataFile ("Fusenpad.dat") when two
// machines changed it at once: Syncthing "Fusenpad.sync-conflict-20240131-235959-ABCDEF1.dat",
// Nextcloud "Fusenpad (conflicted copy 2024-01-31 235959).dat", Dropbox
// "Fusenpad (someone's conflicted copy 2024-01-31).dat".
bool IsConflictCopyName(const std::string& fileName, const std::string& dataFile);
