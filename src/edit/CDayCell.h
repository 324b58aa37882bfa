// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLabel>

// One cell of the calendar grid: a weekday name (index below 7) or a day of the shown month.
class CDayCell : public QLabel {
    Q_OBJECT
public:
    CDayCell(int index, const QRect& rect, QWidget* parent);

    int m_index;
    int m_day = 0; // 0 = empty (always 0 in a header cell)
    QColor m_cellBackColor = Qt::white; // background of a day cell
    QColor m_cellTextColor = Qt::white; // text of a day cell

    bool IsHeader() const { return m_index < 7; }

    // Day 0 empties the cell.
    void SetDay(int year, int month, int day);
    // Sets the background for the date and returns its text colour.
    QColor ComputeDayColors(int year, int month, int day);

signals:
    void picked(int day);
    // An arrow key on a focused day: move the focus by that many days.
    void stepFocus(int days);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
