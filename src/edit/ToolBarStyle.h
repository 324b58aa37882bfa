// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QToolBar;

// Packs a toolbar's buttons edge to edge, 23 pixels apart, so that both toolbars of the edit
// window share one row at the window's default width.
void MakeToolBarCompact(QToolBar* bar);
