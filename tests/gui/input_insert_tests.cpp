// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "input_fixture.h"
#include "resource.h"
#include "text/Cp932.h"

namespace {

using InsertTest = InputBarTest;

// Checks which text the bar sends to the editor for the time stamp button and for calendar days.
// Each test sets a format in Settings, triggers the bar by a click or a direct call, and reads the
// recorded insertText signals through Inserted. OnCalendarPick inserts at once, but a click on a
// day cell is delivered later through the event queue, so those tests have to process events
// before they look.
TEST_F(InsertTest, TimeStampFormatsTheCurrentTime)
{
    struct Case {
        const char* format; // UTF-8
        const char* expected;
    };
    const Case cases[] = {
        { "%Y/%m/%d %H:%M:%S", "1997/03/15 09:05:03" },
        { "%#m月%#d日(%v)", "3月15日(土)" }, // the program's own codes too
        { "{%H", "{09" },
    };
    for (const Case& c : cases) {
        // Settings hold CP932 text, while the literals here are UTF-8.
        Settings::TimeStump = cp932::FromUtf8(c.format);
        m_inserted->clear();
        QTest::mouseClick(m_bar->m_timeStamp, Qt::LeftButton);
        EXPECT_EQ(Inserted(), QStringList { QString::fromUtf8(c.expected) }) << c.format;
    }
}

TEST_F(InsertTest, EmptyTimeStampOnlyGivesTheEditorTheFocus)
{
    Settings::TimeStump.clear();
    // No text is sent for an empty format, but the editor still gets the focus.
    m_bar->OnCommand(IDC_TIMESTAMP);
    EXPECT_TRUE(m_inserted->isEmpty());
    EXPECT_EQ(m_focused->size(), 1);
}

TEST_F(InsertTest, CalendarDateWithAndWithoutDayCount)
{
    Settings::Calendar = "%#m/%#d";
    Cal()->SetMonth(1997, 3);
    m_bar->OnCalendarPick(15);
    QTest::mouseClick(m_bar->m_addDays, Qt::LeftButton);
    EXPECT_TRUE(m_bar->m_addDays->isChecked());
    EXPECT_EQ(m_focused->size(), 1); // the box hands the focus back
    m_bar->OnCalendarPick(15);
    // With the box checked, the picked date follows in braces, always as year/month/day and
    // independent of the calendar format.
    EXPECT_EQ(Inserted(), (QStringList { "3/15", "3/15 {1997/03/15}" }));
}

TEST_F(InsertTest, CalendarFormatGetsTheProgramsCodesForThePickedDate)
{
    Settings::Calendar = cp932::FromUtf8("%Y年%#m月%#d日(%v)");
    Cal()->SetMonth(1998, 2);
    m_bar->OnCalendarPick(1);
    // 1 February 1998 is a Sunday. The weekday comes from the picked date, not from the clock,
    // which stands on a Saturday.
    EXPECT_EQ(Inserted(), QStringList { QString::fromUtf8("1998年2月1日(日)") });
}

TEST_F(InsertTest, ClickedDayArrivesAfterTheClick)
{
    Settings::Calendar = "%Y-%m-%d";
    m_bar->show();
    Cal()->SetMonth(1997, 11);
    QTest::mouseClick(DayCell(24), Qt::LeftButton);
    EXPECT_TRUE(m_inserted->isEmpty()); // posted, not sent
    QCoreApplication::processEvents();
    EXPECT_EQ(Inserted(), QStringList { "1997-11-24" });
}

TEST_F(InsertTest, EmptyCellsAndWeekdayNamesInsertNothing)
{
    m_bar->show();
    Cal()->SetMonth(1997, 3); // 1 March is cell 13
    QTest::mouseClick(Cal()->m_dayCells[7], Qt::LeftButton);
    QTest::mouseClick(Cal()->m_dayCells[48], Qt::LeftButton);
    QTest::mouseClick(Cal()->m_dayCells[0], Qt::LeftButton);
    QTest::mouseClick(Cal()->m_dayCells[6], Qt::LeftButton);
    // Needed for the check to mean something: a wrongly posted insertion would otherwise still be
    // waiting in the queue.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_inserted->isEmpty());
}

} // namespace
