// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Brings up a window the user asked for through a global key or the tray as the active
// window, even while another program has the focus: the window's user time becomes the time
// of the user's latest key or button press that this program saw (a hotkey on the root
// included), and once the window is mapped the window manager is asked to activate it.
// Without an X connection (offscreen) the window is simply activated.
void ActivateForUser(QWidget* window);

// Starts following the press times; before the first window that ActivateForUser brings up.
void StartUserTimeTracking();

// Brings the open modal window back as the active one, un-minimised and raised, as the tray
// and the hotkeys do while it is open; false when none is open. A click on another window of
// the program does the same while the modal window is minimised or blocks that window.
bool BringBackModalWindow();
