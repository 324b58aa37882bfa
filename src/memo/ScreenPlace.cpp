// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenPlace.h"

#include <algorithm>
#include <limits>

namespace {
constexpr int kVisibleEdge = 24;

// Squared distance from the rectangle's centre to the nearest point of the screen.
long long DistanceToScreen(const QRect& rect, const QRect& screen)
{
    const QPoint c = rect.center();
    const long long dx = c.x() < screen.left() ? screen.left() - c.x() : std::max(0, c.x() - screen.right());
    const long long dy = c.y() < screen.top() ? screen.top() - c.y() : std::max(0, c.y() - screen.bottom());
    return dx * dx + dy * dy;
}

// The screen a stranded note is moved onto, or null while it is visible where it is.
const QRect* StrandedOn(const QRect& rect, const QList<QRect>& screens)
{
    const int needW = std::min(kVisibleEdge, rect.width());
    const int needH = std::min(kVisibleEdge, rect.height());
    const QRect* nearest = nullptr;
    long long best = std::numeric_limits<long long>::max();
    for (const QRect& screen : screens) {
        const QRect on = rect.intersected(screen);
        if (on.width() >= needW && on.height() >= needH)
            return nullptr;
        const long long d = DistanceToScreen(rect, screen);
        if (d < best) {
            best = d;
            nearest = &screen;
        }
    }
    return nearest;
}

// A note larger than the screen keeps its top left corner on it.
QPoint ClampOnto(const QRect& screen, const QRect& rect)
{
    const int x = std::max(screen.left(), std::min(rect.x(), screen.right() + 1 - rect.width()));
    const int y = std::max(screen.top(), std::min(rect.y(), screen.bottom() + 1 - rect.height()));
    return { x, y };
}

bool Covers(const QRect& a, const QRect& b)
{
    return a.contains(b) || b.contains(a);
}
} // namespace

QPoint VisiblePlace(const QRect& rect, const QList<QRect>& screens)
{
    const QRect* screen = StrandedOn(rect, screens);
    return screen ? ClampOnto(*screen, rect) : rect.topLeft();
}

QPoint CascadedPlace(const QRect& rect, const QList<QRect>& screens, const QList<QRect>& taken, int step)
{
    const QRect* screen = StrandedOn(rect, screens);
    if (!screen)
        return rect.topLeft();
    QRect place(ClampOnto(*screen, rect), rect.size());
    const int dx = place.center().x() > screen->center().x() ? -step : step;
    const int dy = place.center().y() > screen->center().y() ? -step : step;
    // Bounded: on a crowded screen the last step may still cover a note.
    const int room = step > 0 ? std::max(screen->width(), screen->height()) / step : 0;
    for (int i = 0; i < room && std::any_of(taken.begin(), taken.end(), [&](const QRect& t) { return Covers(t, place); });
         ++i) {
        const QPoint next = ClampOnto(*screen, place.translated(dx, dy));
        if (next == place.topLeft())
            break;
        place.moveTopLeft(next);
    }
    return place.topLeft();
}
