// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// Dialog units of the bar's template in pixels, for its 9-point font: 7 / 4 across, 12 / 8 down.
inline QRect DialogRect(int x, int y, int width, int height)
{
    auto px = [](int v) { return (v * 7 + 2) / 4; };
    auto py = [](int v) { return (v * 12 + 4) / 8; };
    return QRect(QPoint(px(x), py(y)), QPoint(px(x + width) - 1, py(y + height) - 1));
}
