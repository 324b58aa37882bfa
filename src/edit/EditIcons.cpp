// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditIcons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include "resource.h"

namespace {

const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kNote(255, 255, 160);
const QColor kBlue(0, 0, 160);
const QColor kRed(200, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kGray(128, 128, 128);

void Page(QPainter& p, int x, int y, int w, int h, const QColor& fill)
{
    p.setPen(kInk);
    p.setBrush(fill);
    p.drawRect(x, y, w, h);
}

void Lines(QPainter& p, int x, int y, int w, int count)
{
    p.setPen(kGray);
    for (int i = 0; i < count; ++i)
        p.drawLine(x, y + 2 * i, x + w, y + 2 * i);
}

void Draw(QPainter& p, int id)
{
    switch (id) {
    case ID_STYLE_EDIT: // a note with a brush
        Page(p, 1, 2, 9, 11, kNote);
        p.setPen(QPen(kBlue, 2));
        p.drawLine(14, 1, 7, 9);
        p.setPen(kRed);
        p.setBrush(kRed);
        p.drawEllipse(5, 9, 3, 3);
        break;
    case ID_EDIT_SAVE: // a note with a check mark
        Page(p, 1, 1, 11, 12, kNote);
        Lines(p, 3, 4, 7, 3);
        p.setPen(QPen(kGreen, 2));
        p.drawLine(7, 10, 10, 13);
        p.drawLine(10, 13, 15, 6);
        break;
    case ID_EDIT_CONTINUE: // two notes, the front one new
        Page(p, 5, 1, 10, 10, kNote);
        Page(p, 1, 4, 10, 10, kNote);
        p.setPen(QPen(kGreen, 2));
        p.drawLine(6, 6, 6, 12);
        p.drawLine(3, 9, 9, 9);
        break;
    case ID_EDIT_QUIT: // a note crossed out
        Page(p, 1, 1, 11, 12, kNote);
        p.setPen(QPen(kRed, 2));
        p.drawLine(4, 4, 13, 13);
        p.drawLine(13, 4, 4, 13);
        break;
    case ID_VIEW_ALARMBAR: // a bell
    {
        QPainterPath bell;
        bell.moveTo(3, 11);
        bell.cubicTo(5, 9, 4, 2, 8, 2);
        bell.cubicTo(12, 2, 11, 9, 13, 11);
        bell.closeSubpath();
        p.setPen(kInk);
        p.setBrush(QColor(230, 180, 0));
        p.drawPath(bell);
        p.drawEllipse(7, 11, 2, 2);
        p.drawLine(8, 0, 8, 2);
        break;
    }
    case ID_VIEW_INPUTBAR: // a calendar page
        Page(p, 1, 1, 13, 12, kPaper);
        p.fillRect(2, 2, 12, 3, kRed);
        p.setPen(kInk);
        for (int y = 7; y <= 11; y += 2)
            for (int x = 3; x <= 12; x += 3)
                p.drawPoint(x, y);
        break;
    case ID_EDIT_UNDO: // a curved arrow to the left
    {
        p.setPen(QPen(kBlue, 2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(3, 3, 10, 9, 90 * 16, -200 * 16);
        p.setBrush(kBlue);
        p.setPen(kBlue);
        const QPoint head[] = { QPoint(1, 3), QPoint(7, 0), QPoint(7, 6) };
        p.drawPolygon(head, 3);
        break;
    }
    case ID_EDIT_CUT: // scissors
        p.setPen(kInk);
        p.drawLine(5, 1, 9, 9);
        p.drawLine(11, 1, 7, 9);
        p.setPen(QPen(kBlue, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(3, 9, 4, 4);
        p.drawEllipse(9, 9, 4, 4);
        break;
    case ID_EDIT_COPY: // two pages
        Page(p, 1, 1, 8, 9, kPaper);
        Lines(p, 3, 4, 4, 3);
        Page(p, 6, 4, 8, 10, kPaper);
        Lines(p, 8, 7, 4, 3);
        break;
    case ID_EDIT_PASTE: // a clipboard with a page
        Page(p, 1, 2, 10, 12, QColor(190, 140, 60));
        p.fillRect(4, 1, 5, 3, kGray);
        Page(p, 7, 6, 8, 8, kPaper);
        Lines(p, 9, 9, 4, 2);
        break;
    case ID_EDIT_CLEAR: // an eraser stroke over text
        Lines(p, 1, 3, 13, 5);
        p.setPen(QPen(kRed, 2));
        p.drawLine(2, 12, 14, 2);
        break;
    case ID_EDIT_SELECT_ALL: // a page in a dashed selection
        p.setPen(QPen(kInk, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, 15, 14);
        p.fillRect(3, 3, 10, 9, QColor(0, 0, 128));
        break;
    default:
        break;
    }
}

constexpr int kWidth = 16, kHeight = 15; // the drawing's own grid

// Draws the image at whatever size is asked, so that it is sharp at the screen's pixel ratio
// (a fixed 16 x 15 pixmap would be stretched at 1.5, 2 or 3).
class EditIconEngine : public QIconEngine {
public:
    explicit EditIconEngine(int id)
        : m_id(id)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        // Drawn without smoothing at every size, as at 16 x 15: crisp edges in the icon's own colours.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.scale(qreal(size.width()) / kWidth, qreal(size.height()) / kHeight);
        Draw(p, m_id);
        p.end();
        // Disabled and selected looks as the style makes them of any pixmap icon.
        if (mode != QIcon::Normal && QApplication::style()) {
            QStyleOption option;
            option.palette = QApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
            if (!generated.isNull())
                return generated;
        }
        return pm;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new EditIconEngine(m_id); }

private:
    int m_id;
};

} // namespace

QIcon EditToolbarIcon(int id)
{
    switch (id) {
    case ID_STYLE_EDIT:
    case ID_EDIT_SAVE:
    case ID_EDIT_CONTINUE:
    case ID_EDIT_QUIT:
    case ID_VIEW_ALARMBAR:
    case ID_VIEW_INPUTBAR:
    case ID_EDIT_UNDO:
    case ID_EDIT_CUT:
    case ID_EDIT_COPY:
    case ID_EDIT_PASTE:
    case ID_EDIT_CLEAR:
    case ID_EDIT_SELECT_ALL:
        break;
    default:
        return QIcon();
    }
    return QIcon(new EditIconEngine(id));
}
