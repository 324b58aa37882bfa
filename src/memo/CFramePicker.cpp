// SPDX-License-Identifier: GPL-3.0-or-later
#include "CFramePicker.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "CFrameDlg.h"
#include "MemoPainting.h"
#include "platform/SystemColors.h"

// Paints a sample into an image, adds the mark if the dialog's current style is its own, and
// passes left clicks back to the dialog.
CFramePicker::CFramePicker(CFrameDlg* dialog, int style, COLORREF backColor)
    : QWidget(dialog)
    , m_dialog(dialog)
    , m_backColor(backColor)
    , m_style(style)
{
    setCursor(Qt::ArrowCursor);
    // paintEvent covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CFramePicker::paintEvent(QPaintEvent*)
{
    QImage image(size(), QImage::Format_RGB32);
    image.fill(ToQColor(m_backColor));
    {
        // This scope ends the painter before the image's pixels are read and changed directly.
        QPainter painter(&image);
        DrawMemoFrame(painter, QRect(QPoint(0, 0), size()), m_style, m_backColor);
    }
    if (m_style == m_dialog->m_frameStyle) {
        // In a 50 x 30 sample this is x 10 to 39, y 10 to 19; QRect's right and bottom are
        // inclusive, hence the <= below.
        const QRect markRect = rect().adjusted(10, 10, -10, -10);
        for (int y = markRect.top(); y <= markRect.bottom(); ++y)
            for (int x = markRect.left(); x <= markRect.right(); ++x)
                image.setPixelColor(x, y, ToQColor(MarkColor(ToColorRef(image.pixelColor(x, y)))));
    }
    QPainter(this).drawImage(0, 0, image);
}

void CFramePicker::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dialog->Select(m_style);
}

void CFramePicker::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dialog->Select(m_style);
    m_dialog->accept();
}
