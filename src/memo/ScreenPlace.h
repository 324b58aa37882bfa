// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Where a note whose own rectangle is `rect` is shown: at its place while at least 24 x 24
// pixels of it (all of a smaller note) lie on one screen, otherwise moved fully onto the
// nearest screen. No screens: its place.
QPoint VisiblePlace(const QRect& rect, const QList<QRect>& screens);

// Like VisiblePlace, but a stranded note steps by `step` pixels diagonally towards the middle
// of its screen while its rectangle and one of `taken` (the other stranded notes) would lie
// wholly one within the other; a note on a screen keeps its place.
QPoint CascadedPlace(const QRect& rect, const QList<QRect>& screens, const QList<QRect>& taken, int step);
