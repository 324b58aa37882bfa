// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolBarStyle.h"

#include <QProxyStyle>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace {

// Narrows a toolbar through a proxy style that zeroes item spacing and margin and caps button
// width; everything else comes from the base style.
class CompactToolBarStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_ToolBarItemSpacing:
        case PM_ToolBarItemMargin:
            return 0;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
        const QWidget* widget) const override
    {
        // Only the width is capped: content 16 wide gives at most 23, and a narrower base result
        // stays.
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        // A 16-pixel image on a 23 x 22 button, the classic toolbar button.
        if (type == CT_ToolButton)
            s.setWidth(std::min(s.width(), size.width() + 7));
        return s;
    }
};

} // namespace

void MakeToolBarCompact(QToolBar* bar)
{
    auto* style = new CompactToolBarStyle;
    // setStyle takes no ownership, so the bar frees the style as its parent.
    style->setParent(bar);
    bar->setStyle(style);
    // A widget's style does not pass to its children. Buttons added after this call are not
    // covered.
    for (QToolButton* button : bar->findChildren<QToolButton*>())
        button->setStyle(style);
}
