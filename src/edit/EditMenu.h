// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>
#include <vector>

#include "platform/MenuTable.h"

// Menu 129 of the edit window.
const std::vector<MenuEntry>& EditMenuTable();

// One row of accelerator table 129.
struct AccelEntry {
    QKeyCombination key;
    int id = 0;
};
const std::vector<AccelEntry>& EditAccelTable();
// Every accelerator of the command, in table order.
QList<QKeySequence> EditAccelKeys(int id);
