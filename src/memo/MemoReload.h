// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Puts a memo list merged from another program's version into the note windows: a note
// changed there is updated in its own window, a new one gets a window, one removed there
// loses its window; windows of unchanged notes are left alone.
void InstallMemoReload();
