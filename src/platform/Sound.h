// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Plays a WAVE file asynchronously (path in file-system bytes). While a sound of ours still plays, a new one
// is dropped. A file that cannot be played plays the desktop's default event sound instead.
void PlayWave(const std::string& fileName);

// A sound started by PlayWave has not finished yet.
bool IsWavePlaying();
