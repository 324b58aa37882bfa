// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "model/CMemo.h"
#include "model/DataFile.h"
#include "model/RecordMerge.h"

class CStyleList;

// The memo and style files as last read or written here (the base of a merge), and the merge
// of a version that another program (a sync tool) put in their place.

// Start-up reading that keeps the bytes read as the base.
FileResult LoadMemoBase(const std::string& path, std::vector<CMemo>& records);
FileResult LoadStyleBase(const std::string& path, CStyleList& list);

// Writes the records (or styles) atomically and makes them the base. The memo write clears
// g_model.bModified on success.
FileResult WriteMemoBase(const std::vector<const CMemo*>& records);
FileResult WriteStyleBase();

enum class SyncOutcome {
    Unchanged, // the file is the base (or missing)
    Merged, // another version was merged in
    NotReadable, // another version is there but cannot be read yet: try again later
};

// Compares the memo file with the base; another version is merged into the notes, through
// the handler below (the windows), and becomes the base. With intoWindows false (the exit)
// the windows stay as they are and merged receives the records to write.
SyncOutcome SyncMemoFile(bool intoWindows, std::vector<CMemo>* merged = nullptr, int* conflicts = nullptr);
// The same for the style file, merged into g_model.styleList. While an edit window or dialog
// holds the list, nothing is taken away from it.
SyncOutcome SyncStyleFile(int* conflicts = nullptr);

// The style list holds what the style file does not (after a merge).
bool StylesDifferFromBase();

// Merges a sync tool's conflict copy of a data file (path) into the notes or styles as a union
// (nothing taken away, nothing overwritten). Returns false when it cannot be read yet.
bool MergeConflictCopy(const std::string& path, bool memoFile, int& conflicts);

// Puts a merged memo list into the windows: ours are the records of g_model.memoList the merge
// saw, in its order. The note layer installs it.
using MemoMergeHandler = void (*)(const MergeResult& result, const std::vector<const CMemo*>& ours,
    const std::vector<CMemo>& theirs, const std::string& stamp, int offset);
void SetMemoMergeHandler(MemoMergeHandler handler);

// A note whose edit window is open is never replaced nor removed by a merge.
void MarkBeingEdited(const CMemo* memo, bool editing);

// Tells the user, once per merge and without blocking, how many notes or styles are now
// kept in two versions (through the program host; nothing when conflicts is 0).
void TellConflicts(int conflicts);
