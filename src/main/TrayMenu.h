// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "platform/MenuTable.h"

// Menu 131, the tray icon's menu.
const std::vector<MenuEntry>& TrayMenuTable();
