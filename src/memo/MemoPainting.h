// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include "model/Types.h"

class QPainter;
class QRect;
class QSize;

// Each of red, green and blue moved by 100 towards white (lighter) or black, clamped.
COLORREF ShadeColor(COLORREF color, bool lighter);

// An outline `line` pixels thick: top edge (without its rightmost pixels) and left edge (without
// its bottom pixels) in the first colour, right and bottom edges in full in the second.
void Draw3dRect(QPainter& p, const QRect& r, COLORREF topLeft, COLORREF bottomRight, int line = 1);

// The rings and corner squares of a frame style (0..15; others draw nothing) on the outer
// rectangle, with colours derived from the background colour. Fills nothing else. Each ring is
// `line` pixels thick.
void DrawMemoFrame(QPainter& p, const QRect& outer, int frameStyle, COLORREF backColor, int line = 1);

// Draws the frame in device pixels, each ring a whole number of them thick, so that the rings
// stay even at a fractional device pixel ratio (at 1.5 a ring of 1.5 pixels would come out
// 1 or 2 pixels thick by its place).
void DrawMemoFrameAtRatio(QPainter& p, const QSize& size, qreal ratio, int frameStyle, COLORREF backColor);
