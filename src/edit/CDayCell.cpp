// SPDX-License-Identifier: GPL-3.0-or-later
#include "CDayCell.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "resource.h"
#include "text/COleDateTime.h"
#include "text/JapaneseHolidays.h"

namespace {
// Draws one calendar cell and turns mouse presses and keys into signals, leaving it to the
// calendar to move the focus or insert a date. SetDay stores the day with its two colours and asks
// for a repaint, and paintEvent then uses only what was stored. Cells with an index below 7 get
// their text once, in the constructor, and leave painting and keys to QLabel.
const char* const kWeekdayNames[7] = { QT_TRANSLATE_NOOP("CDayCell", "日"), QT_TRANSLATE_NOOP("CDayCell", "月"),
    QT_TRANSLATE_NOOP("CDayCell", "火"), QT_TRANSLATE_NOOP("CDayCell", "水"), QT_TRANSLATE_NOOP("CDayCell", "木"),
    QT_TRANSLATE_NOOP("CDayCell", "金"), QT_TRANSLATE_NOOP("CDayCell", "土") };
}

CDayCell::CDayCell(int index, const QRect& rect, QWidget* parent)
    : QLabel(parent)
    , m_index(index)
{
    setGeometry(rect);
    setAlignment(Qt::AlignCenter);
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    setObjectName(QStringLiteral("ctl%1").arg(IsHeader() ? IDC_STATIC_NONE : IDC_DAY_CELL));
    if (IsHeader())
        setText(tr(kWeekdayNames[index]));
    show();
}

void CDayCell::SetDay(int year, int month, int day)
{
    setText(day == 0 ? QString() : QString::number(day));
    m_day = day;
    // The call also sets the background as a side effect. Today is judged at this moment, not when
    // the cell is painted.
    m_cellTextColor = ComputeDayColors(year, month, day);
    update();
}

QColor CDayCell::ComputeDayColors(int year, int month, int day)
{
    // Must come first, since an empty cell has no valid year and month to build a date from.
    if (day == 0) {
        m_cellBackColor = Qt::white;
        return Qt::white;
    }
    const COleDateTime date(year, month, day, 0, 0, 0);
    // Without the time of day the value can equal the cell's date, which is built for midnight.
    const COleDateTime today = COleDateTime::GetCurrentTime().DateOnly();
    m_cellBackColor = date.IsValid() && date == today ? QColor(0, 255, 0) : QColor(255, 255, 255);
    // 1 is Sunday and 7 is Saturday.
    const int w = date.GetDayOfWeek();
    // A holiday on a Saturday is red, not blue.
    if (IsHolidayOrSubstitute(year, month, day) || w == 1)
        return QColor(255, 0, 0);
    if (w == 7)
        return QColor(0, 0, 255);
    return QColor(0, 0, 0);
}

void CDayCell::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !IsHeader() && m_day != 0)
        emit picked(m_day);
    QLabel::mousePressEvent(event);
}

void CDayCell::keyPressEvent(QKeyEvent* event)
{
    // Weekday names, empty cells and combinations with Ctrl or Alt are left to the base class, so
    // they neither pick a day nor step.
    if (IsHeader() || m_day == 0 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QLabel::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        emit stepFocus(-1);
        break;
    case Qt::Key_Right:
        emit stepFocus(1);
        break;
    case Qt::Key_Up:
        // One row of the grid is a week, so up and down step by 7 days.
        emit stepFocus(-7);
        break;
    case Qt::Key_Down:
        emit stepFocus(7);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit picked(m_day); // as a click does
        break;
    default:
        QLabel::keyPressEvent(event);
        break;
    }
}

void CDayCell::paintEvent(QPaintEvent* event)
{
    // Weekday names keep the bar's own colours.
    if (IsHeader()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, m_cellBackColor);
    painter.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom edges just outside the given rectangle, so it is
    // made one smaller to keep the frame inside the cell.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.setPen(m_cellTextColor);
    painter.drawText(r, Qt::AlignCenter, text());
}
