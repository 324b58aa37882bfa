#include "CCalendar.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "CDayCell.h"
#include "InputBarLayout.h"
#include "resource.h"
#include "platform/Codec.h"
#include "platform/Translations.h"
#include "text/COleDateTime.h"
#include "text/JapaneseEra.h"

namespace {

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
    CreateCalendarCells();
    ShowMonth();
}

void CCalendar::CreateCalendarCells()
{
    QRect rect(22, 37, 18, 14);
    for (int i = 0; i < 49; ++i) {
        if (i > 0) {
            if (i % 7 == 0)
                rect.translate(-120, 16);
            else
                rect.translate(20, 0);
        }
        auto* cell = new CDayCell(i, rect, this);
        // Posted, so the insertion happens after the click has been handled.
        connect(cell, &CDayCell::picked, this, &CCalendar::dayPicked, Qt::QueuedConnection);
        m_dayCells[i] = cell;
    }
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
    const int w = COleDateTime(m_calYear, m_calMonth, 1, 0, 0, 0).GetDayOfWeek();
    const int days = DaysInMonth(m_calYear, m_calMonth);
    int n = 1;
    for (int i = 7; i < 49; ++i) {
        if (i - 5 > w && n <= days)
            m_dayCells[i]->SetDay(m_calYear, m_calMonth, n++);
        else
            m_dayCells[i]->SetDay(0, 0, 0);
    }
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
    if (id == IDC_CAL_PREV && --month < 1) {
        month = 12;
        --year;
    } else if (id == IDC_CAL_NEXT && ++month > 12) {
        month = 1;
        ++year;
    }
    // Past the ends of the date range the calendar stays where it is.
    SetMonth(year, month);
    emit focusEditor();
}
