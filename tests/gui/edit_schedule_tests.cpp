// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "edit/CAlarmBar.h"
#include "edit_fixture.h"
#include "platform/MessageBox.h"
#include "resource.h"

namespace {
// Checks how the text in an edit window's date field and its alarm flag become a note's schedule.
// The tests open a CEditFrame on a record, put text in the alarm bar's field and then call
// ValidateSchedule directly or go through a save. A refused text leaves both the frame's schedule
// and the note as they were. Message boxes are answered in advance with setNextAnswer and read
// back with lastText, so an answer has to be queued before a call that can show one.
const char* const kNoDate = "ｱﾗｰﾑ日時が指定されていません";
const char* const kBadDate = "ｱﾗｰﾑ,ｼｰｸﾚｯﾄ表示日時ｴﾗｰ\n(yyyy/mm/dd hh:mm)";
} // namespace

TEST_F(EditTest, ValidateScheduleCases)
{
    const COleDateTime kept(2001, 2, 3, 4, 5, 0);
    const struct {
        int alarm;
        const char* field;
        bool ok;
        COleDateTime scheduled; // expected after a success; before a failure it stays `kept`
        const char* message;
    } cases[] = {
        { 0, "", true, g_neverDate, nullptr },
        { 0, " \t ", true, g_neverDate, nullptr },
        { 1, "", false, kept, kNoDate },
        { 1, "   ", false, kept, kNoDate },
        { 1, "1997/03/15 9:05", true, COleDateTime(1997, 3, 15, 9, 5, 0), nullptr },
        { 0, "1997/03/15 09:05  ", true, COleDateTime(1997, 3, 15, 9, 5, 0), nullptr },
        { 0, "1997/03/15", true, COleDateTime(1997, 3, 15, 0, 0, 0), nullptr },
        { 0, "1990/01/01 0:00", true, COleDateTime(1990, 1, 1, 0, 0, 0), nullptr }, // the past is kept
        { 0, "tomorrow", false, kept, kBadDate },
        { 1, "1997/02/30 9:00", false, kept, kBadDate },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        CMemo rec = Record();
        rec.m_alarm = c.alarm;
        // This date differs from each expected success, so a success must have overwritten it and
        // a failure must have left it alone.
        rec.m_scheduled = kept;
        CEditFrame* f = Open(rec);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        f->m_wndAlarmBar->m_date->setText(QString::fromUtf8(c.field));
        MessageBox::setNextAnswer(MessageBox::AnswerOk);
        // Puts a known text into lastText, so that a case without a box can be told from one with
        // a box. It uses up the first queued answer, hence the second one for the validation
        // itself.
        MessageBox::Show(QStringLiteral("marker"), MessageBox::Information);
        MessageBox::setNextAnswer(MessageBox::AnswerOk);
        EXPECT_EQ(f->ValidateSchedule(), c.ok);
        EXPECT_EQ(f->m_memo.m_scheduled, c.scheduled);
        if (c.message) {
            EXPECT_EQ(MessageBox::lastText(), QString::fromUtf8(c.message));
            EXPECT_TRUE(f->m_wndAlarmBar->m_date->hasFocus());
        } else {
            EXPECT_EQ(MessageBox::lastText(), QStringLiteral("marker"));
            // A success shows no box and leaves its queued answer behind; this box uses it up
            // before the next case.
            MessageBox::Show(QStringLiteral("unused answer"), MessageBox::Information);
        }
        delete f;
    }
}

TEST_F(EditTest, AFailedValidationSavesNothing)
{
    CMemo rec = Record();
    rec.m_text = "keep";
    rec.m_alarm = 1;
    CMemoWnd* note = MakeNote(rec);
    CEditFrame* f = Open(note->m_memo);
    Type(f, QStringLiteral("changed"));
    f->m_wndAlarmBar->m_date->setText(QStringLiteral("nonsense"));
    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    // Becomes null if the frame is deleted, which shows after Settle whether the refused save left
    // the window open.
    QPointer<CEditFrame> guard(f);
    f->OnCommand(ID_EDIT_SAVE);
    Settle();
    EXPECT_TRUE(guard);
    EXPECT_EQ(note->m_memo.m_text, "keep");
    EXPECT_TRUE(FileRecords().empty());
}

TEST_F(EditTest, TheFieldShowsTheScheduleAndReadsItBack)
{
    CMemo rec = Record();
    rec.m_scheduled = COleDateTime(1997, 3, 15, 9, 5, 0);
    CMemoWnd* note = MakeNote(rec);
    CEditFrame* f = Open(note->m_memo);
    EXPECT_EQ(f->m_wndAlarmBar->m_date->text(), QStringLiteral("1997/03/15 9:05"));
    ASSERT_TRUE(f->SaveMemo());
    EXPECT_EQ(note->m_memo.m_scheduled, COleDateTime(1997, 3, 15, 9, 5, 0));

    // Cleared field, alarm off: the schedule goes.
    CEditFrame* g = Open(note->m_memo);
    g->m_wndAlarmBar->m_date->clear();
    ASSERT_TRUE(g->SaveMemo());
    EXPECT_EQ(note->m_memo.m_scheduled, g_neverDate);

    CEditFrame* none = Open(Record());
    EXPECT_TRUE(none->m_wndAlarmBar->m_date->text().isEmpty());
}

TEST_F(EditTest, AlarmMenuItemAndCheckBoxAreOneFlag)
{
    CEditFrame* f = Open(Record());
    QAction* item = f->CommandAction(ID_ALARM);
    QCheckBox* box = f->m_wndAlarmBar->m_check;
    EXPECT_FALSE(box->isChecked());
    // The flag is changed once from each side, by the menu item to 1 and by the box back to 0, and
    // both controls must follow each time.
    item->trigger();
    EXPECT_EQ(f->m_memo.m_alarm, 1);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(item->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(f->m_memo.m_alarm, 0);
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(item->isChecked());

    CMemo rec = Record();
    rec.m_alarm = 1;
    CEditFrame* on = Open(rec);
    EXPECT_TRUE(on->m_wndAlarmBar->m_check->isChecked());
}
