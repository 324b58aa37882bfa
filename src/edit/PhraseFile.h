// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

// The phrase file's name in the data directory.
inline constexpr const char* kPhraseFileName = "Fusenpad.txt";

// One line of the phrase file: what the list shows and what it inserts (both CP932).
struct Phrase {
    std::string label;
    std::string text;
};

// The phrases of a phrase file's bytes (CP932, or UTF-8 with a byte-order mark or when valid
// UTF-8 only): empty lines and "//" comments skipped, "text<<<label" shown as "* label".
std::vector<Phrase> ParsePhrases(const std::string& raw);

// Reads the file at path; false (and no phrases) when it cannot be read.
bool ReadPhraseFile(const std::string& path, std::vector<Phrase>& phrases);

// The phrases of the file at path, read again only when the file changed (another file, size
// or modification time) since the last call; empty when it cannot be read.
std::shared_ptr<const std::vector<Phrase>> CachedPhrases(const std::string& path);

// Turns each backslash-n pair of a CP932 text into CR LF.
void ExpandLineBreaks(std::string& text);
