// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include "model/Types.h"

// System colour indices of the classic desktop, as the frame styles name them.
enum SysColorIndex {
    COLOR_BACKGROUND = 1, // the desktop
    COLOR_WINDOW = 5,
    COLOR_WINDOWTEXT = 8,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_3DFACE = 15,
    COLOR_3DSHADOW = 16,
    COLOR_3DHILIGHT = 20,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
};

// The colour of an index, read from the application palette each time; the desktop is the
// classic teal. Unknown indices give black.
COLORREF GetSysColor(int index);

QColor ToQColor(COLORREF color);
COLORREF ToColorRef(const QColor& color);

// Each channel turned over (255 - value).
COLORREF InverseColor(COLORREF color);
// The inverse as a mark on the colour: black or white, whichever stands out more, where the
// inverse would be too close to the colour to be seen (grey 128 gives 127).
COLORREF MarkColor(COLORREF color);
