// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuTickStyle.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>

namespace {

// Wraps another style and replaces one primitive, the check box indicator drawn for a QMenu, with
// a bare tick; other primitives and other widgets pass through unchanged. The installer makes it
// the style of the whole application.
class MenuTickStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        // The menu draws its check as a check box; it gets the tick alone, nothing unchecked.
        if (element != PE_IndicatorCheckBox || !qobject_cast<const QMenu*>(widget)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        if (!(option->state & State_On))
            return;
        const QRectF r = QRectF(option->rect).adjusted(3, 3, -3, -3);
        const QPalette::ColorRole role = option->state & State_Selected ? QPalette::HighlightedText : QPalette::Text;
        QPen pen(option->palette.color(option->state & State_Enabled ? QPalette::Active : QPalette::Disabled, role));
        // A seventh of the height, at least 1.5: a box 20 high leaves 14 after the margins and
        // gives 2; one 13 high leaves 7 and gets 1.5.
        pen.setWidthF(std::max(1.5, r.height() / 7));
        QPainterPath tick;
        // For a 20 by 20 box at the origin the stroke runs (3, 10.7), (8.32, 17), (17, 3).
        tick.moveTo(r.left(), r.top() + r.height() * 0.55);
        tick.lineTo(r.left() + r.width() * 0.38, r.bottom());
        tick.lineTo(r.right(), r.top());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tick);
        painter->restore();
    }
};

} // namespace

QStyle* NewMenuTickStyle()
{
    return new MenuTickStyle;
}

void InstallMenuTickStyle()
{
    static bool installed = false;
    // Without an application object the flag stays false, so a later call can still install.
    if (qApp && !installed) {
        installed = true;
        QApplication::setStyle(NewMenuTickStyle());
    }
}
