// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoPainting.h"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <vector>

#include "platform/SystemColors.h"

// Draws a note's frame as nested outlines, from the outside in, using system colours and shades of
// the note's background. DrawMemoFrameAtRatio switches the painter to device pixels and calls
// DrawMemoFrame, which turns the style into a list of colour pairs, has Draw3dRect paint one ring
// for each and moves inwards after each ring. Three styles then get corner squares painted over
// the finished rings.
COLORREF ShadeColor(COLORREF color, bool lighter)
{
    // Each channel is clamped by itself: 200 becomes 255 or 100, and 60 becomes 160 or 0.
    auto shade = [lighter](int v) { return lighter ? std::min(255, v + 100) : std::max(0, v - 100); };
    return RGB(shade(GetRValue(color)), shade(GetGValue(color)), shade(GetBValue(color)));
}

void Draw3dRect(QPainter& p, const QRect& r, COLORREF topLeft, COLORREF bottomRight, int line)
{
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const int t = std::max(1, line);
    if (w <= 0 || h <= 0)
        return;
    const QColor first = ToQColor(topLeft), second = ToQColor(bottomRight);
    // A rectangle no wider than the line has no room for the first colour on top; the second
    // colour's edges take it all.
    if (w > t)
        p.fillRect(QRect(x, y, w - t, t), first);
    if (h > t)
        p.fillRect(QRect(x, y, t, h - t), first);
    p.fillRect(QRect(x + w - t, y, std::min(t, w), h), second);
    p.fillRect(QRect(x, y + h - t, w, std::min(t, h)), second);
}

void DrawMemoFrameAtRatio(QPainter& p, const QSize& size, qreal ratio, int frameStyle, COLORREF backColor)
{
    p.save();
    p.scale(1 / ratio, 1 / ratio);
    // Cancelling the ratio makes one unit one device pixel, so the size must grow by it: 101 by 50
    // at 1.5 becomes 152 by 75. The line thickness is cut to a whole number, 1 at 1.5 and 2 at
    // 2.0, and never falls below 1.
    const QRect device(0, 0, qRound(size.width() * ratio), qRound(size.height() * ratio));
    DrawMemoFrame(p, device, frameStyle, backColor, std::max(1, static_cast<int>(ratio)));
    p.restore();
}

void DrawMemoFrame(QPainter& p, const QRect& outer, int frameStyle, COLORREF backColor, int line)
{
    const int t = std::max(1, line);
    const COLORREF C = backColor & 0xFFFFFF;
    const COLORREF HI = GetSysColor(COLOR_3DHILIGHT);
    const COLORREF LT = GetSysColor(COLOR_3DLIGHT);
    const COLORREF SH = GetSysColor(COLOR_3DSHADOW);
    const COLORREF DK = GetSysColor(COLOR_3DDKSHADOW);
    const COLORREF L = ShadeColor(C, true);
    const COLORREF K = ShadeColor(C, false);
    const COLORREF I = MarkColor(C);

    struct Pair {
        COLORREF first, second;
    };
    // Outermost ring first; each pair is the top-left and the bottom-right colour. Light before
    // dark looks raised, dark before light sunken, so style 1 is a raised edge, a flat band and a
    // sunken edge.
    std::vector<Pair> rings;
    bool corners = false;
    COLORREF cornerFill = C, cornerLine = C;
    switch (frameStyle) {
    case 0:
        rings = { { LT, DK }, { HI, SH }, { LT, LT }, { SH, HI }, { DK, LT } };
        break;
    case 1:
        rings = { { HI, SH }, { LT, LT }, { SH, HI } };
        break;
    case 2:
        rings = { { LT, DK }, { HI, SH }, { LT, LT }, { LT, LT } };
        break;
    case 3:
        rings = { { HI, DK }, { C, SH } };
        break;
    case 4:
        rings = { { LT, DK } };
        break;
    case 5:
        rings = { { L, K }, { C, C } };
        break;
    case 6:
        rings = { { SH, HI }, { DK, LT } };
        break;
    case 7:
        rings = { { DK, LT } };
        break;
    case 8:
        rings = { { K, L } };
        break;
    case 9:
        rings = { { SH, HI }, { HI, SH } };
        break;
    case 10:
        rings = { { DK, DK } };
        break;
    case 12:
        rings = { { DK, DK }, { SH, SH }, { LT, LT } };
        break;
    case 13:
    case 14:
    case 15: {
        // These styles share an outer ring in the desktop colour; 13 and 14 differ only in having
        // the lighter and darker shades swapped.
        const COLORREF D = GetSysColor(COLOR_BACKGROUND);
        if (frameStyle == 13) {
            rings = { { D, D }, { K, K }, { L, L }, { K, K } };
            cornerFill = L, cornerLine = K;
        } else if (frameStyle == 14) {
            rings = { { D, D }, { L, L }, { K, K }, { L, L } };
            cornerFill = K, cornerLine = L;
        } else {
            rings = { { D, D }, { DK, DK }, { I, I }, { DK, DK } };
            cornerFill = I, cornerLine = DK;
        }
        corners = true;
        break;
    }
    default: // 11 and unknown styles: no frame
        break;
    }

    QRect r = outer;
    for (const Pair& ring : rings) {
        Draw3dRect(p, r, ring.first, ring.second, t);
        // Each ring takes one line from every side, so the five rings of style 0 at thickness 2
        // use 10 pixels a side. Once the rectangle is used up, Draw3dRect returns without drawing.
        r.adjust(t, t, -t, -t);
    }
    if (!corners)
        return;
    const int x = outer.x(), y = outer.y(), w = outer.width(), h = outer.height();
    // The styles with corners have four rings, so a square of five lines reaches one line further
    // in than they do.
    const int c = 5 * t;
    const QRect squares[4] = { QRect(x, y, c, c), QRect(x + w - c, y, c, c), QRect(x + w - c, y + h - c, c, c),
        QRect(x, y + h - c, c, c) };
    for (const QRect& sq : squares) {
        p.fillRect(sq, ToQColor(cornerFill));
        Draw3dRect(p, sq, cornerLine, cornerLine, t);
    }
}
