// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lines up the visible unlocked notes in one column: 32794 left edges, 32795 right edges.
void ArrangeMemos(int id);
