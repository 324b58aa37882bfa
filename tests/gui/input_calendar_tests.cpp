// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <ostream>

#include "input_fixture.h"
#include "platform/ControlNames.h"
#include "resource.h"

namespace {

using CalendarTest = InputBarTest;

// Checks the month calendar of the input bar, from cell positions, day numbers and colours to
// month changes, prompts, spoken names and arrow keys. The tests run on the fixture's fixed clock
// of 15 March 1997 and usually call SetMonth first, then read the 49 cells: 0 to 6 hold the
// weekday names and 7 to 48 hold six weeks of days. DayCell finds a cell by its day, so it has to
// be called again after the month changes. Month layout and colours are table-driven, with one row
// per case.
const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kBlack(0, 0, 0), kWhite(255, 255, 255), kGreen(0, 255, 0);

// No SetMonth call comes first, so the month can only come from the clock that the fixture sets
// before it builds the bar.
TEST_F(CalendarTest, StartsAtTheCurrentMonthWithWeekdayNames)
{
    EXPECT_EQ(Cal()->m_calYear, 1997);
    EXPECT_EQ(Cal()->m_calMonth, 3);
    EXPECT_EQ(Cal()->m_header->text(), QString::fromUtf8("H9 / 1997  3月"));
    const char* names[] = { "日", "月", "火", "水", "木", "金", "土" };
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Cal()->m_dayCells[i]->text(), QString::fromUtf8(names[i]));
        EXPECT_EQ(Cal()->m_dayCells[i]->m_day, 0);
    }
}

TEST_F(CalendarTest, CellsLieOnTheFixedPixelGrid)
{
    // Columns are 20 pixels apart and rows 16. Cell 24 is row 3, column 3, so it lies at x = 22 +
    // 3 * 20 = 82 and y = 37 + 3 * 16 = 85, in coordinates of the bar and not of the calendar.
    const std::pair<int, QRect> cells[] = {
        { 0, QRect(22, 37, 18, 14) },
        { 6, QRect(142, 37, 18, 14) },
        { 7, QRect(22, 53, 18, 14) },
        { 24, QRect(82, 85, 18, 14) },
        { 48, QRect(142, 133, 18, 14) },
    };
    for (const auto& [i, rect] : cells)
        EXPECT_EQ(Cal()->m_dayCells[i]->mapTo(m_bar.get(), QPoint(0, 0)), rect.topLeft()) << i;
    for (const auto& [i, rect] : cells)
        EXPECT_EQ(Cal()->m_dayCells[i]->size(), rect.size()) << i;
}

struct MonthCase {
    int year, month;
    int firstCell, lastCell; // cells of day 1 and of the last day
    const char* header;
};

// GoogleTest finds this overload by argument lookup and prints the month in a failure instead of
// the raw bytes of the struct.
void PrintTo(const MonthCase& c, std::ostream* os)
{
    *os << c.year << "/" << c.month;
}

class CalendarMonth : public CalendarTest, public ::testing::WithParamInterface<MonthCase> { };

TEST_P(CalendarMonth, PlacesTheDaysAfterTheWeekdayOfTheFirst)
{
    const MonthCase& c = GetParam();
    Cal()->SetMonth(c.year, c.month);
    EXPECT_EQ(Cal()->m_header->text(), QString::fromUtf8(c.header));
    for (int i = 7; i < 49; ++i) {
        CDayCell* cell = Cal()->m_dayCells[i];
        // Turns a cell index into a day, with 0 for cells outside the month. For March 1997, cell
        // 13 gives 1, cell 43 gives 31, and cells 12 and 44 give 0.
        const int expected = i >= c.firstCell && i <= c.lastCell ? i - c.firstCell + 1 : 0;
        EXPECT_EQ(cell->m_day, expected) << i;
        EXPECT_EQ(cell->text(), expected ? QString::number(expected) : QString()) << i;
        // An empty cell is white on white as well as without text, so no weekend or today colour
        // may remain from the month shown before.
        if (!expected) {
            EXPECT_EQ(cell->m_cellTextColor, kWhite) << i;
            EXPECT_EQ(cell->m_cellBackColor, kWhite) << i;
        }
    }
}

// The first cell is 7 plus the weekday of day 1, counted from Sunday as 0. 1 February 2024 is a
// Thursday, so it starts at 7 + 4 = 11 and its 29 days end at 39. The headers also cover three
// eras: 1985 is S60, 1997 is H9 and 2026 is R8.
INSTANTIATE_TEST_SUITE_P(Months, CalendarMonth,
    ::testing::Values(MonthCase { 1997, 3, 13, 43, "H9 / 1997  3月" },
        MonthCase { 1998, 2, 7, 34, "H10 / 1998  2月" }, // Sunday the first, exactly four rows
        MonthCase { 2026, 8, 13, 43, "R8 / 2026  8月" }, MonthCase { 2024, 2, 11, 39, "R6 / 2024  2月" },
        MonthCase { 1985, 12, 7, 37, "S60 / 1985  12月" }));

struct ColourCase {
    int year, month, day;
    QColor text;
};

void PrintTo(const ColourCase& c, std::ostream* os)
{
    *os << c.year << "/" << c.month << "/" << c.day;
}

class CalendarColour : public CalendarTest, public ::testing::WithParamInterface<ColourCase> { };

TEST_P(CalendarColour, ColoursWeekendsAndHolidays)
{
    const ColourCase& c = GetParam();
    Cal()->SetMonth(c.year, c.month);
    CDayCell* cell = DayCell(c.day);
    // DayCell returns null for a day the month lacks, so a wrong table row stops here instead of
    // crashing on the next line.
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->m_cellTextColor, c.text) << c.year << "/" << c.month << "/" << c.day;
}

// Red stands for Sundays and holidays, blue for other Saturdays. 21 March 1998 is a Saturday and
// still red, so the holiday wins. 23 November 1997 is a Sunday holiday, which makes Monday the
// 24th red too. In 1998 the 3rd of May is a Sunday, but the 6th stays black.
INSTANTIATE_TEST_SUITE_P(FixedTableYears, CalendarColour,
    ::testing::Values(ColourCase { 1997, 3, 1, kBlue }, ColourCase { 1997, 3, 20, kRed },
        ColourCase { 1997, 3, 21, kBlack }, ColourCase { 1997, 3, 2, kRed }, ColourCase { 1998, 3, 21, kRed },
        ColourCase { 1998, 3, 20, kBlack }, ColourCase { 1999, 3, 21, kRed },
        ColourCase { 1999, 3, 22, kRed }, ColourCase { 1997, 11, 23, kRed },
        ColourCase { 1997, 11, 24, kRed }, ColourCase { 1998, 5, 3, kRed }, ColourCase { 1998, 5, 4, kRed },
        ColourCase { 1998, 5, 5, kRed }, ColourCase { 1998, 5, 6, kBlack }, ColourCase { 1996, 5, 4, kRed },
        ColourCase { 1999, 1, 15, kRed }));

// 3 May 2026 is a Sunday as in 1998, but now the substitute day passes over the holidays on the
// 4th and 5th and lands on the 6th. 22 September 2026 is red because it lies between two holidays.
// Days that lost their holiday are checked as well, such as 15 January and 23 December, and 10
// October 2026 is only a blue Saturday.
INSTANTIATE_TEST_SUITE_P(LaterLaw, CalendarColour,
    ::testing::Values(ColourCase { 2026, 1, 12, kRed }, ColourCase { 2026, 1, 15, kBlack },
        ColourCase { 2026, 2, 23, kRed }, ColourCase { 2026, 5, 6, kRed }, ColourCase { 2026, 8, 11, kRed },
        ColourCase { 2026, 9, 15, kBlack }, ColourCase { 2026, 9, 21, kRed },
        ColourCase { 2026, 9, 22, kRed }, ColourCase { 2026, 9, 23, kRed },
        ColourCase { 2026, 10, 10, kBlue }, ColourCase { 2026, 10, 12, kRed },
        ColourCase { 2026, 12, 23, kBlack }, ColourCase { 2019, 5, 1, kRed },
        ColourCase { 2020, 7, 24, kRed }, ColourCase { 2020, 10, 12, kBlack },
        ColourCase { 2021, 8, 9, kRed }));

TEST_F(CalendarTest, HighlightsTodayOnly)
{
    for (int d = 1; d <= 31; ++d)
        EXPECT_EQ(DayCell(d)->m_cellBackColor, d == 15 ? kGreen : kWhite) << d;
    // 15 April must stay white: the highlight depends on the full date, not just on the day
    // number.
    Cal()->SetMonth(1997, 4);
    for (int d = 1; d <= 30; ++d)
        EXPECT_EQ(DayCell(d)->m_cellBackColor, kWhite) << d;
}

TEST_F(CalendarTest, NavigatesAcrossTheYear)
{
    Cal()->SetMonth(1997, 1);
    m_bar->show();
    QTest::mouseClick(Cal()->m_prev, Qt::LeftButton);
    EXPECT_EQ(std::make_pair(Cal()->m_calYear, Cal()->m_calMonth), std::make_pair(1996, 12));
    EXPECT_EQ(Cal()->m_header->text(), QString::fromUtf8("H8 / 1996  12月"));
    EXPECT_EQ(DayCell(1), Cal()->m_dayCells[7]); // 1 December 1996 is a Sunday
    QTest::mouseClick(Cal()->m_next, Qt::LeftButton);
    // The command takes the same path as the button, so both ways of moving on are covered:
    // December 1996 to January, then to February 1997.
    m_bar->OnCommand(IDC_CAL_NEXT);
    EXPECT_EQ(std::make_pair(Cal()->m_calYear, Cal()->m_calMonth), std::make_pair(1997, 2));
    // Two clicks and one command give the editor the focus once each. The SetMonth call above adds
    // nothing to the count.
    EXPECT_EQ(m_focused->size(), 3);
    Cal()->SetMonth(9999, 12);
    m_bar->OnCommand(IDC_CAL_NEXT); // the date range ends here
    EXPECT_EQ(std::make_pair(Cal()->m_calYear, Cal()->m_calMonth), std::make_pair(9999, 12));
}

TEST_F(CalendarTest, ControlsKeepTheTemplatesOrderAndPlaces)
{
    auto find = [&](int id) {
        // Looks the control up by its object name. EXPECT is used because ASSERT cannot return
        // from a lambda with a result; a missing control then yields an empty rectangle and the
        // test goes on.
        QWidget* w = m_bar->findChild<QWidget*>(ControlName(&*m_bar, id));
        EXPECT_NE(w, nullptr) << id;
        return w ? QRect(w->mapTo(m_bar.get(), QPoint(0, 0)), w->size()) : QRect();
    };
    const QRect prev = find(IDC_CAL_PREV), header = find(IDC_CAL_HEADER), next = find(IDC_CAL_NEXT);
    const QRect check = find(IDC_ADD_DAYS), stamp = find(IDC_TIMESTAMP), edit = find(IDC_PHRASE_EDIT);
    // The list is measured only after this resize because its height follows the height of the
    // bar.
    m_bar->resize(m_bar->sizeHint());
    const QRect list = find(IDC_PHRASE_LABELS);
    QRect grid;
    // Uniting the rectangles of all cells, weekday names included, gives the bounding box of the
    // grid.
    for (CDayCell* cell : Cal()->m_dayCells)
        grid |= QRect(cell->mapTo(m_bar.get(), QPoint(0, 0)), cell->size());

    // QRect::right() and bottom() are the last pixels inside the rectangle, so a strict comparison
    // means that the two controls share no pixel.
    EXPECT_LT(prev.right(), header.left());
    EXPECT_LT(header.right(), next.left());
    EXPECT_LT(std::max({ prev.bottom(), header.bottom(), next.bottom() }), grid.top());
    EXPECT_LE(prev.left(), grid.left());
    EXPECT_GE(next.right(), grid.right()); // the month buttons span the grid
    EXPECT_LT(grid.bottom(), check.top());
    EXPECT_LT(check.bottom(), stamp.top());
    EXPECT_EQ(stamp.top(), edit.top());
    EXPECT_LT(stamp.right(), edit.left());
    EXPECT_LT(stamp.bottom(), list.top());
    EXPECT_TRUE(QRect(QPoint(0, 0), m_bar->sizeHint()).contains(list | grid | next));
    EXPECT_TRUE(m_bar->m_phraseTexts->isHidden());
    EXPECT_EQ(m_bar->m_timeStamp->text(), QString::fromUtf8("ﾀｲﾑｽﾀﾝﾌﾟ"));
    EXPECT_EQ(m_bar->m_editPhrases->text(), QString::fromUtf8("編集"));
    EXPECT_EQ(m_bar->m_addDays->text(), QString::fromUtf8("残／経過日数を追加"));
    EXPECT_FALSE(m_bar->m_addDays->isChecked());
}

TEST_F(CalendarTest, PhraseListTakesTheHeightTheBarGets)
{
    QListWidget* list = m_bar->m_phraseLabels;
    m_bar->show();
    m_bar->resize(m_bar->sizeHint());
    // The distance from the list to the lower edge of the bar. It has to stay the same when the
    // bar grows by 100 pixels, so the list takes all of the extra height.
    const int gap = m_bar->height() - list->geometry().bottom();
    m_bar->resize(m_bar->sizeHint() + QSize(0, 100));
    EXPECT_EQ(m_bar->height() - list->geometry().bottom(), gap);
    // At the smallest size the list must still be 16 pixels high and end inside the bar.
    m_bar->resize(m_bar->minimumSize());
    EXPECT_GE(list->height(), 16);
    EXPECT_LE(list->geometry().bottom(), m_bar->height());
    EXPECT_LT(m_bar->minimumHeight(), m_bar->sizeHint().height());
}

TEST_F(CalendarTest, ControlsShowTheirPromptsAndTips)
{
    struct Case {
        QWidget* control;
        const char* status;
        const char* tip;
    };
    const Case cases[] = {
        { m_bar->m_timeStamp, "選択位置に現在の日付及び時刻を挿入", "日時挿入" },
        { m_bar->m_phraseLabels, "選択位置に文字列を挿入", "文字列挿入" },
        { m_bar->m_editPhrases, "ﾘｽﾄﾎﾞｯｸｽに表示する内容を編集", "ﾘｽﾄﾎﾞｯｸｽ編集" },
        { m_bar->m_addDays, "挿入する日付文字列に残／経過日数を追加", "ﾏｸﾛ文字追加" },
        { Cal()->m_header, "日付挿入用ｶﾚﾝﾀﾞ", "" }, { Cal()->m_prev, "先月のｶﾚﾝﾀﾞを表示", "先月" },
        { Cal()->m_next, "次月のｶﾚﾝﾀﾞを表示", "次月" }, { Cal()->m_dayCells[20], "選択位置に日付を挿入", "" },
        { Cal()->m_dayCells[3], nullptr, "" }, // weekday names have no prompt
    };
    // The spy is shared by all cases and cleared for each, so the indices 0 and 1 below belong to
    // the current control.
    QSignalSpy prompts(m_bar.get(), &CInputBar::prompt);
    for (const Case& c : cases) {
        prompts.clear();
        QEvent enter(QEvent::Enter), leave(QEvent::Leave);
        // Entering a control sends its prompt and leaving it sends an empty one, which makes two
        // signals. The events are sent directly, so neither a visible window nor a real pointer is
        // needed.
        QCoreApplication::sendEvent(c.control, &enter);
        QCoreApplication::sendEvent(c.control, &leave);
        EXPECT_EQ(c.control->toolTip(), QString::fromUtf8(c.tip));
        if (!c.status) {
            EXPECT_TRUE(prompts.isEmpty());
            continue;
        }
        ASSERT_EQ(prompts.size(), 2) << c.status;
        EXPECT_EQ(prompts[0][0].toString(), QString::fromUtf8(c.status));
        EXPECT_EQ(prompts[1][0].toString(), QString());
    }
}

} // namespace

// The name is the date and the weekday, followed by the holiday only if there is one: the 15th
// ends after the weekday, the 20th does not.
TEST_F(CalendarTest, DaysAreNamedWithTheirDateWeekdayAndHoliday)
{
    Cal()->SetMonth(1997, 3);
    EXPECT_EQ(DayCell(15)->accessibleName(), QString::fromUtf8("1997年3月15日 土曜日"));
    EXPECT_EQ(DayCell(20)->accessibleName(), QString::fromUtf8("1997年3月20日 木曜日 春分の日"));
    Cal()->SetMonth(1997, 2); // the names follow the shown month
    EXPECT_EQ(DayCell(11)->accessibleName(), QString::fromUtf8("1997年2月11日 火曜日 建国記念の日"));
}

TEST_F(CalendarTest, ArrowKeysMoveTheFocusedDayAcrossMonthsAndEnterInsertsIt)
{
    Settings::Calendar = "%Y-%m-%d";
    m_bar->show();
    QApplication::setActiveWindow(m_bar.get());
    // A widget has keyboard focus only in an active window, so the hasFocus checks below would
    // mean nothing without this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_bar.get()));
    // Only one day is in the focus chain: today, then the day the keys went to.
    EXPECT_EQ(Cal()->FocusDay(), 15);
    EXPECT_EQ(DayCell(15)->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(DayCell(16)->focusPolicy(), Qt::NoFocus);
    DayCell(15)->setFocus();
    // Left and Right move by one day, Up and Down by seven. 30 March plus seven days is 6 April,
    // which also switches the shown month, and Up leads back again.
    const struct {
        Qt::Key key;
        int year, month, day;
    } steps[] = {
        { Qt::Key_Right, 1997, 3, 16 },
        { Qt::Key_Down, 1997, 3, 23 },
        { Qt::Key_Down, 1997, 3, 30 },
        { Qt::Key_Down, 1997, 4, 6 }, // on into the next month
        { Qt::Key_Up, 1997, 3, 30 },
        { Qt::Key_Left, 1997, 3, 29 },
    };
    for (const auto& s : steps) {
        // The focus widget is asked for anew at each step, because the previous key moved the
        // focus to another cell.
        QTest::keyClick(QApplication::focusWidget(), s.key);
        // Packs year and month into one number to compare them together: March 1997 becomes
        // 199703.
        EXPECT_EQ(Cal()->m_calYear * 100 + Cal()->m_calMonth, s.year * 100 + s.month) << s.day;
        ASSERT_NE(DayCell(s.day), nullptr);
        EXPECT_TRUE(DayCell(s.day)->hasFocus()) << s.day;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The picked day is delivered through the event queue, so nothing has been inserted until the
    // events are processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(Inserted(), QStringList { "1997-03-29" });
}
