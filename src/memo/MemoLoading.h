#pragma once

// Start-up reading: one note window per record of the memo file. A file that cannot be
// read whole is renamed aside, the user is told, and the records read whole are kept.
void LoadMemoFile();
