// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>

// Start-up reading: one note per record of the memo file. A file that cannot be read whole is
// renamed aside, the user is told, and the records read whole are kept.
//
// StartLoadingMemos reads the file and returns; the notes are then made and shown in batches
// from the event loop, so the program answers meanwhile. progress(made, total) follows each
// batch and ends with made == total. Any write of the memo file first makes the rest of the
// notes (shown later), so no save writes a partial list.
void StartLoadingMemos(std::function<void(std::size_t made, std::size_t total)> progress = {});
// Drops the notes not made yet (the exit, once it has saved).
void StopLoadingMemos();
// Makes and shows every note before it returns (no event loop needed).
void LoadMemoFile();
// True until every note of the memo file is shown.
bool MakingNotes();
