// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

class CDayCell;
class QLabel;
class QPushButton;

// The month calendar at the top of the input-support bar: header, month buttons,
// weekday names and the day cells. Its coordinates are those of the bar.
class CCalendar : public QWidget {
    Q_OBJECT
public:
    // Starts at the current month.
    explicit CCalendar(QWidget* parent = nullptr);

    int m_calYear = 0;
    int m_calMonth = 0; // 1..12
    std::array<CDayCell*, 49> m_dayCells {};
    QPushButton* m_prev; // ctl1070
    QLabel* m_header; // ctl1069
    QPushButton* m_next; // ctl1071

    void ShowMonth();
    void SetMonth(int year, int month);
    // 1070 previous month, 1071 next month.
    void OnCommand(int id);
    // The day the keyboard reaches the grid at (the one day cell in the focus chain).
    int FocusDay() const { return m_focusDay; }
    CDayCell* DayCell(int day) const; // nullptr for a day the shown month does not have

signals:
    // A day cell was clicked; arrives after the click was handled.
    void dayPicked(int day);
    void focusEditor();

private:
    void CreateCalendarCells();
    void StepFocus(int days);
    void SetFocusDay(int day);

    int m_focusDay = 1;
};
