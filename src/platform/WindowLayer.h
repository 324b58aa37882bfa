// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Window-manager services for the notes. They act only on the X11 (xcb) platform where the
// window manager is involved; elsewhere the state changes stay inside Qt.

// Keeps the window out of the taskbar and the pager, and in its layer. Call from every show
// event, before the map: the window manager drops the state when the window is unmapped.
void SetSkipTaskbar(QWidget* window);

// Every workspace (true) or only the current one. Before the map the window's own property is
// written; a mapped window is moved by asking the window manager.
void SetOnAllDesktops(QWidget* window, bool all);

// 0 normal, 1 always on top, 2 stuck to the bottom; changed live on the same native window.
void SetWindowLayer(QWidget* window, int layer);
int WindowLayer(const QWidget* window);

// Raise and lower within the window's layer; nothing on platforms without a window stack.
void RaiseWindow(QWidget* window);
void LowerWindow(QWidget* window);
