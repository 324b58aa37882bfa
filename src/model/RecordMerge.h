// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Three-way merge of the records of a data file, record by record, against the version last
// read or written (the base). A record has no identity field: records equal byte for byte are
// the same record; a changed one is paired with its base record by its place (for a note its
// position and size, for a style its title), else by its first line. When in doubt both are kept.
struct MergeItem {
    std::string bytes; // the record as stored
    std::string place; // pairing key, never empty
    std::string firstLine; // second pairing key; empty = none
};

struct MergeOptions {
    // ours[i] must be neither replaced nor removed (an edit window works on it): a change
    // there comes as another version beside it.
    std::vector<bool> pinned;
    // Take nothing away and overwrite nothing (a sync tool's conflict copy, whose deletions
    // and changes may be older than ours): changes there come as other versions.
    bool unionOnly = false;
};

struct MergeEntry {
    enum class From {
        Ours, // ours[ours] as it is
        Theirs, // theirs[theirs], in place of ours[ours] when ours >= 0, else a new record
        OtherVersion, // theirs[theirs] as another version of ours[ours], placed after it
    };
    From from = From::Ours;
    int ours = -1;
    int theirs = -1;
};

struct MergeResult {
    std::vector<MergeEntry> entries; // the merged list in order
    int conflicts = 0; // records kept in two versions
};

MergeResult MergeRecords(const std::vector<MergeItem>& base, const std::vector<MergeItem>& ours,
    const std::vector<MergeItem>& theirs, const MergeOptions& options = {});
