// SPDX-License-Identifier: GPL-3.0-or-later
#include "DockGrip.h"

#include <QDockWidget>
#include <QPainter>
#include <QStyleOption>

DockGrip::DockGrip(QDockWidget* dock)
    : QWidget(dock)
    , m_dock(dock)
    , m_verticalWhenDocked(dock->features().testFlag(QDockWidget::DockWidgetVerticalTitleBar))
{
    connect(dock, &QDockWidget::topLevelChanged, this, &DockGrip::OnTopLevelChanged);
    connect(dock, &QDockWidget::windowTitleChanged, this, [this] { update(); });
}

bool DockGrip::IsVertical() const
{
    return m_dock->features().testFlag(QDockWidget::DockWidgetVerticalTitleBar);
}

void DockGrip::OnTopLevelChanged(bool floating)
{
    // A floating bar shows its caption across the top; the features change no window flags,
    // so a drag in progress goes on.
    if (m_verticalWhenDocked)
        m_dock->setFeatures(m_dock->features().setFlag(QDockWidget::DockWidgetVerticalTitleBar, !floating));
    updateGeometry();
    update();
}

QSize DockGrip::sizeHint() const
{
    if (m_dock->isFloating()) {
        const QFontMetrics fm = fontMetrics();
        return QSize(fm.horizontalAdvance(m_dock->windowTitle()) + 8, fm.height() + 4);
    }
    const int extent = style()->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, this);
    return QSize(extent, extent);
}

QSize DockGrip::minimumSizeHint() const
{
    return sizeHint();
}

void DockGrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_dock->isFloating()) {
        p.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
        p.setPen(palette().color(QPalette::Active, QPalette::HighlightedText));
        p.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, m_dock->windowTitle());
        return;
    }
    QStyleOption opt;
    opt.initFrom(this);
    // A grip at the left edge has the lines of a horizontal toolbar's handle.
    if (IsVertical())
        opt.state |= QStyle::State_Horizontal;
    else
        opt.state &= ~QStyle::State_Horizontal;
    style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &opt, &p, this);
}
