// SPDX-License-Identifier: GPL-3.0-or-later
#include "CCalendar.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <algorithm>
#include <map>

#include "CDayCell.h"
#include "InputBarLayout.h"
#include "resource.h"
#include "platform/Codec.h"
#include "platform/Translations.h"
#include "text/COleDateTime.h"
#include "text/JapaneseEra.h"
#include "text/JapaneseHolidays.h"

namespace {

// Shows one month in 49 cells, a row of weekday names and six weeks, and turns clicks, arrow keys
// and the two buttons into picked days or another month. After the start, month changes go through
// SetMonth, which checks the range, and ShowMonth, which refills the cells and then places the
// focus day. The cells must exist before the first ShowMonth. The focus day is a number within the
// shown month, so StepFocus stores the new one before it turns the month. The day count is valid
// for months 1 to 12 only.
int DaysInMonth(int year, int month)
{
    static const int days[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// The range the date type can hold.
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

} // namespace

CCalendar::CCalendar(QWidget* parent)
    : QWidget(parent)
    , m_prev(new QPushButton(QStringLiteral("<"), this))
    , m_header(new QLabel(this))
    , m_next(new QPushButton(QStringLiteral(">"), this))
{
    m_prev->setObjectName(QStringLiteral("ctl%1").arg(IDC_CAL_PREV));
    m_prev->setGeometry(DialogRect(7, 7, 10, 14));
    m_header->setObjectName(QStringLiteral("ctl%1").arg(IDC_CAL_HEADER));
    m_header->setGeometry(DialogRect(18, 9, 68, 11));
    m_header->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_next->setObjectName(QStringLiteral("ctl%1").arg(IDC_CAL_NEXT));
    m_next->setGeometry(DialogRect(87, 7, 10, 14));
    for (QPushButton* button : { m_prev, m_next })
        button->setAutoDefault(false);
    connect(m_prev, &QPushButton::clicked, this, [this] { OnCommand(IDC_CAL_PREV); });
    connect(m_next, &QPushButton::clicked, this, [this] { OnCommand(IDC_CAL_NEXT); });

    const COleDateTime now = COleDateTime::GetCurrentTime();
    m_calYear = now.GetYear();
    m_calMonth = now.GetMonth();
    m_focusDay = now.GetDay();
    CreateCalendarCells();
    ShowMonth();
}

void CCalendar::CreateCalendarCells()
{
    QRect rect(22, 37, 18, 14);
    for (int i = 0; i < 49; ++i) {
        if (i > 0) {
            // Six steps of 20 put the seventh column at x 142. Going back 120 and down 16 starts
            // the next row, so cell 7 lies at 22, 53.
            if (i % 7 == 0)
                rect.translate(-120, 16);
            else
                rect.translate(20, 0);
        }
        auto* cell = new CDayCell(i, rect, this);
        // Posted, so the insertion happens after the click has been handled.
        connect(cell, &CDayCell::picked, this, &CCalendar::dayPicked, Qt::QueuedConnection);
        connect(cell, &CDayCell::stepFocus, this, &CCalendar::StepFocus);
        m_dayCells[i] = cell;
    }
    // QRect::right() and bottom() name the last pixel inside, hence the one added to each.
    const QRect used = childrenRect();
    setFixedSize(used.right() + 1, used.bottom() + 1);
}

void CCalendar::ShowMonth()
{
    // The month in the interface's words: %2 is its number, %3 the language's short name. Each
    // placeholder by its number, whichever of them a translation uses.
    m_header->setText(tr("%1  %2月")
            .replace(QStringLiteral("%3"), QLocale(UiLanguage()).monthName(m_calMonth, QLocale::ShortFormat))
            .replace(QStringLiteral("%2"), QString::number(m_calMonth))
            .replace(QStringLiteral("%1"), FromCp932(CalendarYear(m_calYear, m_calMonth))));
    // The weekday counts from 1 for Sunday to 7 for Saturday.
    const int w = COleDateTime(m_calYear, m_calMonth, 1, 0, 0, 0).GetDayOfWeek();
    const int days = DaysInMonth(m_calYear, m_calMonth);
    std::map<int, QString> holidays;
    for (const Holiday& h : HolidaysOfYear(m_calYear))
        if (h.month == m_calMonth)
            holidays[h.day] = FromCp932(h.name);
    int n = 1;
    for (int i = 7; i < 49; ++i) {
        CDayCell* cell = m_dayCells[i];
        // Day 1 goes under its weekday. For a month that starts on a Wednesday w is 4, so i has to
        // pass 9 and day 1 lands in cell 10, the fourth column. At most 6 cells stay empty before
        // 31 days, so the 42 cells are enough.
        if (i - 5 > w && n <= days) {
            cell->SetDay(m_calYear, m_calMonth, n);
            // Read out as the whole date with its weekday (the header cell above) and holiday.
            QString name = tr("%1年%2月%3日 %4曜日")
                               .arg(m_calYear)
                               .arg(m_calMonth)
                               .arg(n)
                               .arg(m_dayCells[i % 7]->text());
            if (const auto h = holidays.find(n); h != holidays.end())
                name += QLatin1Char(' ') + h->second;
            cell->setAccessibleName(name);
            ++n;
        } else {
            // Cells before and after the month must be emptied, as they may still hold days of the
            // month shown before.
            cell->SetDay(0, 0, 0);
            cell->setAccessibleName(QString());
        }
    }
    // Turning from 31 January to a February of 28 days moves the focus day to 28, and it stays 28
    // in March.
    SetFocusDay(std::min(m_focusDay, days));
}

CDayCell* CCalendar::DayCell(int day) const
{
    // Starts at 7 to skip the weekday names. Empty cells carry day 0, so a search for 0 has to
    // find nothing.
    for (int i = 7; i < 49; ++i)
        if (m_dayCells[i]->m_day == day && day != 0)
            return m_dayCells[i];
    return nullptr;
}

void CCalendar::SetFocusDay(int day)
{
    // Asked before m_focusDay changes. The focus moves along only if the old day had it, so the
    // buttons do not pull it into the grid.
    const bool hadFocus = DayCell(m_focusDay) && DayCell(m_focusDay)->hasFocus();
    m_focusDay = day;
    // One cell takes the Tab key, which makes the whole grid a single stop in the focus chain.
    for (int i = 7; i < 49; ++i)
        m_dayCells[i]->setFocusPolicy(m_dayCells[i]->m_day == day ? Qt::TabFocus : Qt::NoFocus);
    if (CDayCell* cell = DayCell(day); cell && hadFocus)
        cell->setFocus(Qt::OtherFocusReason);
}

void CCalendar::StepFocus(int days)
{
    CDayCell* from = DayCell(m_focusDay);
    // Remembered before the month turns: SetMonth gives the cells other days, after which the cell
    // that held the focus can no longer be found by its old day.
    const bool focused = from && from->hasFocus();
    int target = m_focusDay + days;
    // Past either end of the month the calendar turns to the next or previous one.
    if (target < 1) {
        const int year = m_calMonth == 1 ? m_calYear - 1 : m_calYear;
        const int month = m_calMonth == 1 ? 12 : m_calMonth - 1;
        if (year < kFirstYear)
            return;
        // Up from 3 March gives 3 - 7 = -4, and with 28 days in February the target is the 24th.
        target += DaysInMonth(year, month);
        m_focusDay = target;
        SetMonth(year, month);
    } else if (target > DaysInMonth(m_calYear, m_calMonth)) {
        const int year = m_calMonth == 12 ? m_calYear + 1 : m_calYear;
        const int month = m_calMonth == 12 ? 1 : m_calMonth + 1;
        if (year > kLastYear)
            return;
        // The length is that of the month being left, so this must come before SetMonth. Down from
        // 28 January gives 35, less 31 is 4 February.
        target -= DaysInMonth(m_calYear, m_calMonth);
        m_focusDay = target;
        SetMonth(year, month);
    } else {
        SetFocusDay(target);
    }
    if (CDayCell* cell = DayCell(target); cell && focused)
        cell->setFocus(Qt::OtherFocusReason);
}

void CCalendar::SetMonth(int year, int month)
{
    if (year < kFirstYear || year > kLastYear || month < 1 || month > 12)
        return;
    m_calYear = year;
    m_calMonth = month;
    ShowMonth();
}

void CCalendar::OnCommand(int id)
{
    int year = m_calYear;
    int month = m_calMonth;
    // The month is stepped only when the id matches, because && stops at the first false. From
    // January it reaches 0 and becomes December of the year before.
    if (id == IDC_CAL_PREV && --month < 1) {
        month = 12;
        --year;
    } else if (id == IDC_CAL_NEXT && ++month > 12) {
        month = 1;
        ++year;
    }
    // Past the ends of the date range the calendar stays where it is.
    SetMonth(year, month);
    // Sent even when the month could not change, so the editor gets the focus back after either
    // button.
    emit focusEditor();
}
