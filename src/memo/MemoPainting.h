#pragma once

#include "model/Types.h"

class QPainter;
class QRect;

// Each of red, green and blue moved by 100 towards white (lighter) or black, clamped.
COLORREF ShadeColor(COLORREF color, bool lighter);

// A one-pixel outline: top edge (without its rightmost pixel) and left edge (without its bottom
// pixel) in the first colour, right and bottom edges in full in the second.
void Draw3dRect(QPainter& p, const QRect& r, COLORREF topLeft, COLORREF bottomRight);

// The rings and corner squares of a frame style (0..15; others draw nothing) on the outer
// rectangle, with colours derived from the background colour. Fills nothing else.
void DrawMemoFrame(QPainter& p, const QRect& outer, int frameStyle, COLORREF backColor);
