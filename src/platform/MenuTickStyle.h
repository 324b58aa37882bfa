// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QStyle;

// A checked menu item shows a bare tick, as the classic menus do, not a tick in a box.
QStyle* NewMenuTickStyle(); // over the application's current style
void InstallMenuTickStyle(); // for the whole program, once
