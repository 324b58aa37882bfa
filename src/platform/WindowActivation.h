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
