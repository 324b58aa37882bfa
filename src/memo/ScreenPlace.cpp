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
} // namespace

QPoint VisiblePlace(const QRect& rect, const QList<QRect>& screens)
{
    const int needW = std::min(kVisibleEdge, rect.width());
    const int needH = std::min(kVisibleEdge, rect.height());
    const QRect* nearest = nullptr;
    long long best = std::numeric_limits<long long>::max();
    for (const QRect& screen : screens) {
        const QRect on = rect.intersected(screen);
        if (on.width() >= needW && on.height() >= needH)
            return rect.topLeft();
        const long long d = DistanceToScreen(rect, screen);
        if (d < best) {
            best = d;
            nearest = &screen;
        }
    }
    if (!nearest)
        return rect.topLeft();
    // A note larger than the screen keeps its top left corner on it.
    const int x = std::max(nearest->left(), std::min(rect.x(), nearest->right() + 1 - rect.width()));
    const int y = std::max(nearest->top(), std::min(rect.y(), nearest->bottom() + 1 - rect.height()));
    return { x, y };
}
