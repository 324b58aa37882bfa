// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "DataFile.h"

// The recovery of a damaged data file in steps that a kill may interrupt at any point: a
// journal "<file>.recovering" names the file set aside before it is made, and goes only once
// the user was told. The next start finishes what it finds.

// Writes the journal, then sets the damaged file aside (SetAsideDataFile). Returns the new
// name, empty (and no journal) when the file could not be kept.
std::string BeginRecovery(const std::string& path, const std::string& stamp);
// The user knows: the file written anew takes the damaged one's mode and the journal goes.
void EndRecovery(const std::string& path);

// A recovery left unfinished by a kill, redone.
struct ResumedRecovery {
    std::string aside; // as SetAsideDataFile named it
    FileResult read; // why the damaged file could not be read whole
    std::size_t kept = 0; // records read whole
};
// When the journal names a file set aside: reads it again and, if nothing holds the data
// file's name yet, writes the records read whole there (styles for the style file, notes for
// any other). A journal whose rename never happened is dropped.
std::optional<ResumedRecovery> ResumeRecovery(const std::string& path);
