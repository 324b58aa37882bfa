// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The 16 x 15 button images of the edit window's toolbars, by command id, drawn at the size and
// pixel ratio asked; a null icon for an id without a button.
QIcon EditToolbarIcon(int id);
