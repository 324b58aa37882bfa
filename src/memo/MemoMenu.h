// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "platform/MenuTable.h"

class QMenu;
class QWidget;

// Menu 130: one popup "ﾒﾓﾒﾆｭｰ" holding the note menu.
const std::vector<MenuEntry>& MemoMenuTable();

// The note menu's popup, built from the table; the caller owns it.
QMenu* CreateMemoMenu(QWidget* parent);
