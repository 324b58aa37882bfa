#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Where a note whose own rectangle is `rect` is shown: at its place while at least 24 x 24
// pixels of it (all of a smaller note) lie on one screen, otherwise moved fully onto the
// nearest screen. No screens: its place.
QPoint VisiblePlace(const QRect& rect, const QList<QRect>& screens);
