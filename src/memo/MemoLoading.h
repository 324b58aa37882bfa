#pragma once

#include <functional>

// Start-up reading: one note window per record of the memo file. A file that cannot be
// read whole is renamed aside, the user is told, and the records read whole are kept.
// Stops early, writing nothing, once stop() returns true.
void LoadMemoFile(const std::function<bool()>& stop = {});
// True while LoadMemoFile makes the note windows: the list is not whole yet.
bool MakingNotes();
