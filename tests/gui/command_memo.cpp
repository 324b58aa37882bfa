// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>
#include <gtest/gtest.h>

#include "command_dialog_helpers.h"
#include "command_fixture.h"
#include "doc/ProgramState.h"
#include "memo/CColorDlg.h"
#include "memo/CFrameDlg.h"
#include "memo/CMemoText.h"
#include "memo/CSpaceDlg.h"
#include "memo/CStyleRegDlg.h"
#include "memo/CUpDownEdit.h"
#include "memo/MemoCommands.h"
#include "memo/MemoWindows.h"
#include "model/CStyleList.h"
#include "model/MemoFile.h"
#include "model/ModelState.h"
#include "platform/Codec.h"
#include "platform/ControlNames.h"

namespace {

// Reads the notes back from disk, so that a test checks what was saved and not what is in memory.
// EXPECT is used because ASSERT cannot stand in a function that returns a value.
std::vector<CMemo> SavedMemos(const std::string& dir)
{
    std::vector<CMemo> records;
    EXPECT_TRUE(LoadMemos(dir + "/" + kMemoFileName, records).ok);
    return records;
}

// Runs a command whose dialog the action answers, and checks that g_doc.bBusy was held meanwhile.
template <typename Dialog, typename Action>
void RunWithDialog(void (*command)(CMemoWnd*), CMemoWnd* w, Action action)
{
    // Stays at -1 if no dialog opens, so the check for 1 below fails in that case too.
    int busyInside = -1;
    // The hook has to be set before the command runs, because the command returns only after its
    // dialog has been closed by the action.
    OnNextDialog([&](QDialog* open) {
        busyInside = g_doc.bBusy;
        // Gives null when the command opened a dialog of another type; the action is then not run.
        auto* dialog = qobject_cast<Dialog*>(open);
        ASSERT_NE(dialog, nullptr);
        action(dialog);
    });
    command(w);
    EXPECT_EQ(busyInside, 1);
    // The busy mark must be released after OK and after Cancel alike, or it would outlast the
    // command.
    EXPECT_EQ(g_doc.bBusy, 0);
}

} // namespace

TEST_F(CommandTest, DuplicateGoesBelowUnlockedAndUpdatedNow)
{
    Settings::Grid = 0;
    Settings::MemoGap = 4;
    CMemo rec = Record(100, 100, 120, 100);
    rec.m_locked = 1;
    rec.m_text = "copy me";
    rec.m_frameStyle = 13;
    rec.m_updated = COleDateTime(2020, 1, 1, 0, 0, 0);
    CMemoWnd* original = Make(rec);
    DuplicateMemo(original);
    ASSERT_EQ(g_model.memoList.GetCount(), 2u);
    // The copy is placed after the original in the list, so it is the second entry.
    CMemo* copy = *std::next(g_model.memoList.begin());
    ASSERT_NE(WindowOf(copy), original);
    // Same x and size; y is 100 + the height of 100 + the gap of 4 = 204.
    EXPECT_EQ(WindowOf(copy)->geometry(), QRect(100, 204, 120, 100));
    EXPECT_EQ(copy->m_locked, 0);
    EXPECT_EQ(copy->m_text, "copy me");
    EXPECT_EQ(copy->m_frameStyle, 13);
    EXPECT_EQ(copy->GetBackColor(), RGB(255, 255, 160));
    EXPECT_EQ(copy->m_updated, COleDateTime(2024, 3, 5, 14, 7, 0));
    // Only the copy is unlocked; the original keeps its lock.
    EXPECT_EQ(original->m_memo.m_locked, 1);
    EXPECT_EQ(g_model.bModified, 1);
}

TEST_F(CommandTest, DuplicateNearTheBottomStaysOnTheScreen)
{
    Settings::Grid = 1;
    Settings::GridSize = 8;
    const QRect screen = QGuiApplication::primaryScreen()->virtualGeometry();
    // QRect::bottom() is the last row inside the screen, hence the + 1 to get the edge. The note
    // starts 120 above that edge and is 96 high, which leaves 24 rows below it, too few for a
    // copy.
    CMemoWnd* original = Make(40, screen.bottom() + 1 - 120, 80, 96);
    DuplicateMemo(original);
    CMemo* copy = *std::next(g_model.memoList.begin());
    EXPECT_EQ(WindowOf(copy)->geometry().bottom(), screen.bottom());
    // The copy is moved up until its lower edge meets that of the screen. The limit holds even
    // with the grid on, whether or not the result is a multiple of 8.
    EXPECT_EQ(copy->m_pos.y, screen.bottom() + 1 - 96);
}

TEST_F(CommandTest, AppendFromTheClipboardTrimsTheEndAndSavesAtOnce)
{
    struct Case {
        const char* text;
        const char* clipboard; // nullptr: no text on the clipboard
        const char* result;
    };
    // Only the end of the clipboard text is trimmed: its leading blanks stay, and so do the blanks
    // at the end of the note's own text. The CR LF goes in between even when the note is empty.
    // Without clipboard text the note's text is unchanged.
    const Case cases[] = {
        { "x", "abc\n\n", "x\r\nabc" },
        { "", "abc", "\r\nabc" },
        { "x", nullptr, "x" },
        { "x \t", "  a b \t\r\n", "x \t\r\n  a b" },
    };
    for (const Case& c : cases) {
        CMemo rec = Record(10, 10, 200, 100);
        rec.m_text = c.text;
        rec.m_updated = COleDateTime(2020, 1, 1, 0, 0, 0);
        CMemoWnd* w = Make(rec);
        if (c.clipboard)
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        else
            QGuiApplication::clipboard()->clear();
        // Set beforehand, so that a 0 afterwards shows that the command saved the notes and
        // cleared the mark. This holds for the row without clipboard text as well.
        g_model.bModified = 1;
        AppendFromClipboard(w);
        EXPECT_EQ(w->m_memo.m_text, c.result) << c.text;
        EXPECT_EQ(w->TextCtrl()->Text(), c.result) << c.text;
        EXPECT_EQ(w->m_memo.m_updated, COleDateTime(2024, 3, 5, 14, 7, 0));
        EXPECT_EQ(g_model.bModified, 0);
        const std::vector<CMemo> saved = SavedMemos(g_doc.startDir);
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved[0].m_text, c.result);
        // The next row expects exactly one saved record, so this note must be gone before another
        // is made.
        delete w;
    }
}

TEST_F(CommandTest, AppendedMacroStartsTheRefreshAndAutoSizeFollowsTheText)
{
    CMemo rec = Record(10, 10, 300, 300);
    rec.m_text = "x";
    rec.m_autoSize = 1;
    CMemoWnd* w = Make(rec);
    // Taken after creation, since an auto-sized note need not keep the 300 by 300 of its record.
    const QSize before = w->size();
    // The text holds no macro yet, so timer 1, which refreshes macros, is idle.
    EXPECT_FALSE(w->IsTimerRunning(1));
    QGuiApplication::clipboard()->setText(QStringLiteral("{2024/03/10} and a much longer line"));
    AppendFromClipboard(w);
    EXPECT_TRUE(w->IsTimerRunning(1));
    EXPECT_GT(w->width(), before.width());
    EXPECT_GT(w->height(), before.height());
    // The control shows the macro expanded: 10 March is five days after the fixed clock.
    EXPECT_EQ(w->TextCtrl()->Text(), ToCp932(QStringLiteral("x\r\nあと5日 and a much longer line")));
}

TEST_F(CommandTest, FrameCommandTakesTheChosenStyleOnOkOnly)
{
    CMemoWnd* w = Make(10, 10, 100, 60);
    RunWithDialog<CFrameDlg>(ChangeFrame, w, [](CFrameDlg* dlg) {
        // The dialog opens with the note's present values.
        EXPECT_EQ(dlg->m_frameStyle, 0);
        EXPECT_EQ(dlg->m_backColor, RGB(255, 255, 160));
        dlg->Select(9);
        // A style is selected before cancelling, so the checks below prove that the choice is
        // dropped and not that none was made.
        dlg->reject();
    });
    EXPECT_EQ(w->m_memo.m_frameStyle, 0);
    EXPECT_EQ(g_model.bModified, 0);
    RunWithDialog<CFrameDlg>(ChangeFrame, w, [](CFrameDlg* dlg) {
        dlg->Select(9);
        dlg->accept();
    });
    EXPECT_EQ(w->m_memo.m_frameStyle, 9);
    EXPECT_EQ(g_model.bModified, 1);
}

TEST_F(CommandTest, ColourCommandSetsTextAndBackground)
{
    CMemoWnd* w = Make(10, 10, 100, 60);
    RunWithDialog<CColorDlg>(ChangeColors, w, [](CColorDlg* dlg) {
        dlg->findChild<QSlider*>(ControlName(&*dlg, 1004))->setValue(0);
        dlg->reject();
    });
    EXPECT_EQ(w->m_memo.GetBackColor(), RGB(255, 255, 160));
    EXPECT_EQ(g_model.bModified, 0);
    RunWithDialog<CColorDlg>(ChangeColors, w, [](CColorDlg* dlg) {
        dlg->findChild<QSlider*>(ControlName(&*dlg, 1004))->setValue(0);
        dlg->m_textColor = RGB(0, 0, 255);
        dlg->accept();
    });
    // Slider 1004 sets the green part: the default 255, 255, 160 becomes 255, 0, 160, with red and
    // blue unchanged.
    EXPECT_EQ(w->m_memo.GetBackColor(), RGB(255, 0, 160));
    EXPECT_EQ(w->m_memo.m_textColor, RGB(0, 0, 255));
    EXPECT_EQ(g_model.bModified, 1);
    // The note paints its new background at once.
    EXPECT_EQ(w->grab().toImage().pixelColor(w->width() / 2, w->height() / 2), QColor(255, 0, 160));
}

TEST_F(CommandTest, SpacingCommandMovesTheText)
{
    CMemo rec = Record(10, 10, 100, 60);
    rec.m_spacing = { 2, 2 };
    CMemoWnd* w = Make(rec);
    RunWithDialog<CSpaceDlg>(ChangeSpacing, w, [](CSpaceDlg* dlg) {
        dlg->findChild<CUpDownEdit*>(ControlName(&*dlg, 1008))->setText(QStringLiteral("7"));
        // A negative distance is accepted and moves the text rectangle above the top edge of the
        // note.
        dlg->findChild<CUpDownEdit*>(ControlName(&*dlg, 1010))->setText(QStringLiteral("-3"));
        dlg->accept();
    });
    EXPECT_EQ(w->m_memo.m_spacing, (CPoint { 7, -3 }));
    EXPECT_EQ(w->GetTextRect().topLeft(), QPoint(7, -3));
    EXPECT_EQ(g_model.bModified, 1);
}

TEST_F(CommandTest, RegisterStyleAddsItAndSavesTheStyleFile)
{
    // The style list is global, so the test starts it again with a single entry. The counts of 1,
    // 2 and 3 below rest on that.
    g_model.styleList.RemoveAll();
    g_model.styleList.AddTail(std::make_unique<CMemoStl>(CMemoStl::BuiltInDefault()));
    CMemo rec = Record(10, 10, 100, 60);
    rec.m_autoSize = 1;
    rec.m_frameStyle = 5;
    CMemoWnd* w = Make(rec);

    RunWithDialog<CStyleRegDlg>(RegisterStyle, w, [](CStyleRegDlg* dlg) { dlg->reject(); });
    EXPECT_EQ(g_model.styleList.GetCount(), 1u);
    // Cancelling neither adds a style nor creates the file.
    EXPECT_FALSE(QFile::exists(DataPath(kStyleFileName)));

    RunWithDialog<CStyleRegDlg>(RegisterStyle, w, [](CStyleRegDlg* dlg) {
        EXPECT_EQ(dlg->m_autoSize, 1);
        dlg->findChild<QLineEdit*>(ControlName(&*dlg, 1023))->setText(QStringLiteral("黄色"));
        dlg->accept();
    });
    ASSERT_EQ(g_model.styleList.GetCount(), 2u);
    // By default a new style goes to the end of the list, and its title is stored in CP932.
    EXPECT_EQ(g_model.styleList.GetAt(1)->m_title, ToCp932(QStringLiteral("黄色")));
    EXPECT_EQ(g_model.styleList.GetAt(1)->m_frameStyle, 5);
    EXPECT_EQ(g_model.styleList.GetAt(1)->m_autoSize, 1);

    RunWithDialog<CStyleRegDlg>(RegisterStyle, w, [](CStyleRegDlg* dlg) {
        dlg->findChild<QLineEdit*>(ControlName(&*dlg, 1023))->setText(QStringLiteral("first"));
        // With box 1025 checked, the new style is placed at the head of the list instead.
        dlg->findChild<QCheckBox*>(ControlName(&*dlg, 1025))->setChecked(true);
        dlg->accept();
    });
    EXPECT_EQ(g_model.styleList.GetHead()->m_title, "first");
    CStyleList saved;
    ASSERT_TRUE(LoadStyles(DataPath(kStyleFileName).toStdString(), saved).ok);
    // The built-in style and the two registered ones, loaded into a separate list to show that the
    // file has them in the same order.
    EXPECT_EQ(saved.GetCount(), 3u);
    EXPECT_EQ(saved.GetHead()->m_title, "first");
    EXPECT_EQ(w->m_memo.m_frameStyle, 5);
    // TearDown has no step for the style list, so the test empties it itself.
    g_model.styleList.RemoveAll();
}
