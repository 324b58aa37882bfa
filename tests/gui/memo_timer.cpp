// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDialog>
#include <QFile>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <iterator>

#include "command_dialog_helpers.h"
#include "memo/CMemoText.h"
#include "memo/MemoWindows.h"
#include "memo_fixture.h"
#include "model/MemoFile.h"
#include "model/ModelState.h"
#include "platform/ControlNames.h"
#include "resource.h"

namespace {

// Checks the two timers of a note window: timer 1 refreshes macro text and fires a schedule that
// is due, timer 2 drives the blinking that follows. The tests call OnTimer directly and move this
// clock by hand, so a schedule comes due when a test sets the time. Firing shows the note, clears
// its schedule and marks the model as changed. Blinking changes only what is shown, never the
// colours in the record, and ends on a pointer movement, a press, a menu command or a new record.
COleDateTime s_now;

// A file that cannot be opened also gives an empty array, so a caller has to rule out empty before
// comparing two results.
QByteArray ReadFile(const std::string& path)
{
    QFile file(QFile::decodeName(path.c_str()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class MemoTimerTest : public MemoWndTest {
protected:
    // The point is the middle of the 80 x 60 note that Alarm describes; a smaller note might not
    // contain it.
    static QColor Painted(CMemoWnd* w) { return w->grab().toImage().pixelColor(40, 30); }
    // Looks at the record, not at the screen. The values must stay equal to those Alarm sets.
    static void ExpectTrueColours(const CMemoWnd* w)
    {
        EXPECT_EQ(w->m_memo.m_textColor, RGB(10, 20, 30));
        EXPECT_EQ(w->m_memo.GetBackColor(), RGB(200, 150, 100));
    }

    void SetUp() override
    {
        MemoWndTest::SetUp();
        // One second before the 10:00:00 that several tests use as the scheduled time.
        s_now = COleDateTime(2024, 5, 1, 9, 59, 59);
        // The lambda captures nothing and reads s_now on each call, so assigning to s_now is
        // enough to move the clock.
        COleDateTime::SetClockForTesting([] { return s_now; });
    }

    // The note starts hidden, with both flags set, so a test can see that firing shows it and
    // clears them. Given s_now, it is due at the next OnTimer(1).
    CMemo Alarm(const COleDateTime& when)
    {
        CMemo rec = Record(50, 50, 80, 60);
        rec.m_text = "meeting";
        rec.m_secret = 1;
        rec.m_alarm = 1;
        rec.m_scheduled = when;
        rec.m_textColor = RGB(10, 20, 30);
        rec.SetBackColor(RGB(200, 150, 100));
        return rec;
    }
};

} // namespace

TEST_F(MemoTimerTest, RefreshTimerRunsExactlyWhileTheNoteNeedsIt)
{
    CMemo rec = Record(10, 10, 50, 50);
    rec.m_text = "plain";
    EXPECT_FALSE(Make(rec)->IsTimerRunning(1));

    rec.m_text = "{%d}";
    EXPECT_TRUE(Make(rec)->IsTimerRunning(1));

    rec.m_text = "plain";
    rec.m_scheduled = COleDateTime(2024, 5, 1, 10, 0, 0);
    CMemoWnd* scheduled = Make(rec);
    EXPECT_TRUE(scheduled->IsTimerRunning(1));
    // Timer 2 belongs to the blink, so waiting for a schedule must not start it.
    EXPECT_FALSE(scheduled->IsTimerRunning(2));

    // A schedule in the past does not start the timer by itself.
    scheduled->m_memo.m_scheduled = COleDateTime(2024, 5, 1, 9, 0, 0);
    // The field was written directly, so the window has to be told to decide again whether it
    // needs the timer.
    scheduled->UpdateTimer();
    EXPECT_FALSE(scheduled->IsTimerRunning(1));
}

TEST_F(MemoTimerTest, ScheduleFiresAtItsTimeAndNotBefore)
{
    CMemoWnd* w = Make(Alarm(COleDateTime(2024, 5, 1, 10, 0, 0)));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(g_model.memoList.CountMemos(1, 1, -1), 1);

    // The clock still stands one second early, so this tick must change neither the note nor the
    // model.
    w->OnTimer(1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->m_memo.m_secret, 1);
    EXPECT_EQ(w->m_blinking, 0);
    EXPECT_EQ(g_model.bModified, 0);

    // Exactly the scheduled time already counts as due.
    s_now = COleDateTime(2024, 5, 1, 10, 0, 0);
    w->OnTimer(1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->m_memo.m_secret, 0);
    EXPECT_EQ(w->m_memo.m_alarm, 0);
    // With the schedule gone, a later tick cannot fire it a second time.
    EXPECT_EQ(w->m_memo.m_scheduled, g_neverDate);
    EXPECT_EQ(w->m_blinking, 1);
    EXPECT_TRUE(w->IsTimerRunning(2));
    EXPECT_EQ(g_model.bModified, 1);
}

TEST_F(MemoTimerTest, FiredScheduleStopsTheRefreshUnlessAMacroNeedsIt)
{
    CMemo rec = Alarm(COleDateTime(2024, 5, 1, 10, 0, 0));
    CMemoWnd* plain = Make(rec);
    rec.m_text = "{%#d}";
    CMemoWnd* macro = Make(rec);
    ASSERT_TRUE(plain->IsTimerRunning(1));
    ASSERT_TRUE(macro->IsTimerRunning(1));
    s_now = COleDateTime(2024, 5, 1, 10, 0, 0);
    plain->OnTimer(1);
    macro->OnTimer(1);
    EXPECT_EQ(plain->m_blinking, 1);
    EXPECT_EQ(macro->m_blinking, 1);
    // The schedule was the only reason for this timer; the other note still has a macro whose text
    // can change.
    EXPECT_FALSE(plain->IsTimerRunning(1));
    EXPECT_TRUE(macro->IsTimerRunning(1));
    // The blink ticks go on until the pointer comes.
    EXPECT_TRUE(plain->IsTimerRunning(2));
    plain->Blink(false);
    EXPECT_FALSE(plain->IsTimerRunning(2));
}

TEST_F(MemoTimerTest, ScheduleWithoutFlagsStillBlinks)
{
    CMemo rec = Alarm(COleDateTime(2024, 5, 1, 9, 59, 59));
    // Neither flag is needed for firing: the schedule alone starts the blink and marks the model
    // as changed.
    rec.m_secret = 0;
    rec.m_alarm = 0;
    CMemoWnd* w = Make(rec);
    w->OnTimer(1);
    EXPECT_EQ(w->m_blinking, 1);
    EXPECT_EQ(w->m_memo.m_scheduled, g_neverDate);
    EXPECT_EQ(g_model.bModified, 1);
}

TEST_F(MemoTimerTest, BlinkPaintsInvertedAndLeavesTheRecordAlone)
{
    CMemoWnd* w = Make(Alarm(s_now));
    w->OnTimer(1);
    ASSERT_EQ(w->m_blinking, 1);

    w->OnTimer(2);
    // Each channel is 255 minus the true one: 200, 150, 100 becomes 55, 105, 155, and the text
    // colour 10, 20, 30 becomes 245, 235, 225.
    EXPECT_EQ(Painted(w), QColor(55, 105, 155));
    EXPECT_EQ(w->ShownTextColor(), RGB(245, 235, 225));
    ExpectTrueColours(w);
    // A second start while inverted goes on from the phase shown.
    w->Blink(true);
    w->OnTimer(2);
    EXPECT_EQ(Painted(w), QColor(200, 150, 100));
    w->OnTimer(2);
    EXPECT_EQ(Painted(w), QColor(55, 105, 155));

    // The last tick left the note inverted, so stopping has to bring back the true colours itself
    // and not wait for another tick.
    w->Blink(false);
    EXPECT_EQ(w->m_blinking, 0);
    EXPECT_FALSE(w->IsTimerRunning(2));
    ExpectTrueColours(w);
    EXPECT_EQ(w->ShownTextColor(), RGB(10, 20, 30));
    EXPECT_EQ(Painted(w), QColor(200, 150, 100));
    w->Blink(false); // not blinking: nothing changes
    EXPECT_EQ(Painted(w), QColor(200, 150, 100));
}

TEST_F(MemoTimerTest, PointerMovingOverTheNoteStopsTheBlink)
{
    CMemoWnd* w = Make(Alarm(s_now));
    w->OnTimer(1);
    w->OnTimer(2);
    const QPoint inside = w->geometry().center();
    // Dragging something across does not count; a plain movement does.
    Mouse(w, QEvent::MouseMove, inside + QPoint(3, 7), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(w->m_blinking, 1);
    Mouse(w, QEvent::MouseMove, inside + QPoint(5, 9), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(w->m_blinking, 0);
    EXPECT_EQ(Painted(w), QColor(200, 150, 100));
}

TEST_F(MemoTimerTest, AnyPressOnABlinkingNoteStopsTheBlinkWithoutAMove)
{
    for (Qt::MouseButton button : { Qt::LeftButton, Qt::MiddleButton, Qt::RightButton }) {
        // Each button needs a new note, because firing has used up the schedule of the one before.
        CMemoWnd* w = Make(Alarm(s_now));
        w->OnTimer(1);
        w->OnTimer(2);
        ASSERT_EQ(Painted(w), QColor(55, 105, 155));
        // The pointer rests where the blink started; the menu of a right press is closed at once.
        QTimer::singleShot(0, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        Mouse(w, QEvent::MouseButtonPress, w->geometry().center(), button, button);
        Mouse(w, QEvent::MouseButtonRelease, w->geometry().center(), button, Qt::NoButton);
        EXPECT_EQ(w->m_blinking, 0) << button;
        EXPECT_EQ(Painted(w), QColor(200, 150, 100)) << button;
    }
}

TEST_F(MemoTimerTest, MenuCommandsStopTheBlinkAndActOnTheTrueColours)
{
    CMemoWnd* w = Make(Alarm(s_now));
    w->OnTimer(1);
    w->OnTimer(2);
    // Given while the note is shown inverted, so a copy made from the painted colours would come
    // out as 55, 105, 155.
    w->OnCommand(ID_MEMO_DUPLICATE);
    EXPECT_EQ(w->m_blinking, 0);
    ASSERT_EQ(g_model.memoList.GetCount(), 2u);
    // The copy comes second in the list; the count asserted above makes the step past the first
    // entry valid.
    CMemoWnd* copy = WindowOf(*std::next(g_model.memoList.begin()));
    ExpectTrueColours(copy);
    EXPECT_EQ(Painted(copy), QColor(200, 150, 100));

    // A colour chosen while the note blinked stays once the blink is over.
    w->Blink(true);
    w->OnTimer(2);
    // Set up before the command, because the command is what opens the dialog.
    OnNextDialog([](QDialog* dlg) {
        dlg->findChild<QSlider*>(ControlName(&*dlg, 1003))->setValue(0);
        dlg->accept();
    });
    w->OnCommand(ID_MEMO_COLOR);
    EXPECT_EQ(w->m_blinking, 0);
    // Only red was moved to 0. Green 150 and blue 100 show that the dialog started from the true
    // colours; the inverted ones would have left 105 and 155.
    EXPECT_EQ(w->m_memo.GetBackColor(), RGB(0, 150, 100));
    EXPECT_EQ(Painted(w), QColor(0, 150, 100));
}

TEST_F(MemoTimerTest, EditedRecordKeepsItsColoursWhenTakenOverDuringABlink)
{
    CMemoWnd* w = Make(Alarm(s_now));
    w->OnTimer(1);
    w->OnTimer(2);
    CMemo edited = Record(50, 50, 80, 60);
    edited.m_text = "changed";
    edited.SetBackColor(RGB(1, 2, 3));
    // Ending the blink must not put the old colours over those of the new record, and the window
    // must still be found through its own record.
    w->ApplyMemo(&edited);
    EXPECT_EQ(w->m_blinking, 0);
    EXPECT_EQ(w->m_memo.GetBackColor(), RGB(1, 2, 3));
    EXPECT_EQ(WindowOf(&w->m_memo), w);
    EXPECT_EQ(w->TextCtrl()->Text(), "changed");
    EXPECT_TRUE(w->isVisible());
}

TEST_F(MemoTimerTest, TextRefreshesWhenTheDisplayTextChanges)
{
    CMemo rec = Record(10, 10, 120, 60);
    // The macro gives the day of the month without a leading zero, so the text grows from one
    // digit to two on the 10th.
    rec.m_text = "{%#d}";
    rec.m_autoSize = 1;
    CMemoWnd* w = Make(rec);
    EXPECT_EQ(w->TextCtrl()->Text(), "1");
    const QSize oneDigit = w->size();

    w->OnTimer(1);
    EXPECT_EQ(w->TextCtrl()->Text(), "1");
    s_now = COleDateTime(2024, 5, 10, 0, 0, 0); // two digits: the auto-sized note grows
    w->OnTimer(1);
    EXPECT_EQ(w->TextCtrl()->Text(), "10");
    EXPECT_GT(w->width(), oneDigit.width());

    rec.m_autoSize = 0;
    CMemoWnd* fixed = Make(rec);
    s_now = COleDateTime(2024, 5, 11, 0, 0, 0);
    // This note was made on the 10th and now shows the 11th: its text follows the date, but
    // without auto-size its size must stay.
    fixed->OnTimer(1);
    EXPECT_EQ(fixed->TextCtrl()->Text(), "11");
    EXPECT_EQ(fixed->size(), QSize(120, 60));
}

TEST_F(MemoTimerTest, AHiddenNoteIsNotRefreshedUntilItIsShown)
{
    CMemo rec = Record(10, 10, 120, 60);
    rec.m_text = "{%#d}";
    rec.m_secret = 1;
    CMemoWnd* w = Make(rec);
    ASSERT_FALSE(w->isVisible());
    // Not shown yet: no native window is made for it.
    EXPECT_EQ(w->windowHandle(), nullptr);
    s_now = COleDateTime(2024, 5, 10, 0, 0, 0);
    w->OnTimer(1);
    // The date has moved on, yet the tick leaves the text of a hidden note alone.
    EXPECT_EQ(w->TextCtrl()->Text(), "1");
    w->show();
    // Showing the note brings the text up to date at once, without another tick.
    EXPECT_EQ(w->TextCtrl()->Text(), "10");
}

TEST_F(MemoTimerTest, ScheduleWithoutAValidValueNeverFiresAndIsSavedAsRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = QFile::encodeName(dir.filePath(QStringLiteral("Fusenpad.dat"))).toStdString();
    // Both statuses that mean "no valid value" are paired with dates before and after the starting
    // time, so neither the status nor the date is tested in one combination only.
    const struct {
        std::int32_t status;
        double dt;
        const char* text;
    } cases[] = {
        { COleDateTime::null, 0.0, "{%#d}" }, // long past, the macro keeps the timer going
        { COleDateTime::null, s_now.m_dt + 1.0, "plain" },
        { COleDateTime::invalid, s_now.m_dt - 1.0, "{%#d}" },
        { COleDateTime::invalid, s_now.m_dt + 0.5, "plain" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.status << " " << c.dt << " " << c.text);
        CMemo rec = Alarm(COleDateTime(c.dt, c.status));
        rec.m_text = c.text;
        CMemoList one;
        one.AddTail(&rec);
        ASSERT_TRUE(SaveMemos(path, one).ok);
        const QByteArray written = ReadFile(path);
        // Two failed reads would compare equal at the end, so an empty result is ruled out here.
        ASSERT_FALSE(written.isEmpty());
        std::vector<CMemo> read;
        ASSERT_TRUE(LoadMemos(path, read).ok);
        ASSERT_EQ(read.size(), 1u);

        CMemoWnd* w = Make(read[0]);
        // By now all four dates have passed, even the one a full day ahead (2 May, 9:59:59), so
        // only the status can keep the schedule from firing.
        s_now = COleDateTime(2024, 5, 3, 0, 0, 0);
        w->OnTimer(1);
        // A blink tick on a note that is not blinking must do nothing.
        w->OnTimer(2);
        EXPECT_EQ(w->m_blinking, 0);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->m_memo.m_alarm, 1);
        EXPECT_EQ(g_model.bModified, 0);

        ASSERT_TRUE(SaveMemos(path, g_model.memoList).ok);
        // Equal bytes show that loading, two ticks and saving changed neither the status nor the
        // date stored beside it.
        EXPECT_EQ(ReadFile(path), written);
        s_now = COleDateTime(2024, 5, 1, 9, 59, 59);
        // The model's list is what gets saved above, so it must hold just the note of the current
        // case.
        DestroyAllNotes();
    }
}
