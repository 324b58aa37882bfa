// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "doc/ProgramState.h"
#include "main/CMainFrame.h"
#include "main/CSearchDlg.h"
#include "main_fixture.h"
#include "note_helpers.h"
#include "platform/Codec.h"
#include "platform/ControlNames.h"

namespace {

// Drives the note search dialog through its own controls and checks what it lists, shows and
// returns. Each test makes notes with AddNote, types a term into the edit numbered 1094, and reads
// the outcome from the list numbered 1095, from the note window or from RunSearchDialog. The notes
// must exist before the typing, because the tests read the rows straight after setText without
// running the event loop.
class SearchTest : public MainFrameFixture {
protected:
    static CMemoWnd* AddNote(const QString& text, bool visible = true, bool secret = false)
    {
        CMemo record = TestRecord(100, 100, 120, 80);
        // Notes hold CP932 bytes while the dialog is typed into as Unicode, so the tests also
        // cover the conversion between the two.
        record.m_text = ToCp932(text);
        record.m_secret = secret;
        auto* w = new CMemoWnd(&record);
        w->setVisible(visible);
        return w;
    }
    static QStringList Listed(CSearchDlg& dlg)
    {
        QStringList rows;
        auto* list = dlg.findChild<QListWidget*>(ControlName(&dlg, 1095));
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows;
    }
};

TEST_F(SearchTest, ListsShownAndHiddenNotesAcrossFormsButNoSecretOnes)
{
    AddNote(QStringLiteral("ｱｲｽｸﾘｰﾑ\r\n二行目"));
    AddNote(QStringLiteral("あいす"), false);
    AddNote(QStringLiteral("アイス秘密"), false, true);
    AddNote(QStringLiteral("ＩＣＥ cream"));
    AddNote(QStringLiteral("ｶﾞﾑ"));
    AddNote(QStringLiteral("café 😀"));
    CSearchDlg dlg;
    auto* field = dlg.findChild<QLineEdit*>(ControlName(&dlg, 1094));
    // Width, case and kana form are ignored, but a voiced mark counts: がむ finds ｶﾞﾑ and かむ does
    // not. A hit on a later line, such as 二行目, still gives a row with the note's first line.
    const struct {
        QString typed;
        QStringList rows;
    } cases[] = {
        { QStringLiteral("アイス"), { QStringLiteral("ｱｲｽｸﾘｰﾑ"), QStringLiteral("あいす") } },
        { QStringLiteral("ice"), { QStringLiteral("ＩＣＥ cream") } },
        { QStringLiteral("ＣＲＥＡＭ"), { QStringLiteral("ＩＣＥ cream") } },
        { QStringLiteral("がむ"), { QStringLiteral("ｶﾞﾑ") } },
        { QStringLiteral("かむ"), {} },
        { QStringLiteral("二行目"), { QStringLiteral("ｱｲｽｸﾘｰﾑ") } },
        // Characters CP932 cannot hold are found as characters, never as their stored form.
        { QStringLiteral("é 😀"), { QStringLiteral("café 😀") } },
        { QStringLiteral("&#x"), {} },
    };
    for (const auto& c : cases) {
        field->setText(c.typed);
        EXPECT_EQ(Listed(dlg), c.rows) << c.typed.toStdString();
    }
}

TEST_F(SearchTest, ChoosingShowsAHiddenNoteAndBlinksItThreeTimesWithItsColoursKept)
{
    CMemoWnd* hidden = AddNote(QStringLiteral("ｻｶﾞｼもの"), false);
    const COLORREF back = hidden->m_memo.GetBackColor();
    const COLORREF text = hidden->m_memo.m_textColor;
    CSearchDlg dlg;
    dlg.findChild<QLineEdit*>(ControlName(&dlg, 1094))->setText(QStringLiteral("さがし"));
    ASSERT_EQ(Listed(dlg), QStringList { QStringLiteral("ｻｶﾞｼもの") });
    EXPECT_FALSE(hidden->isVisible()) << "typing alone chooses nothing";
    // Selecting the row is enough to show the note; no click or Enter is sent.
    dlg.findChild<QListWidget*>(ControlName(&dlg, 1095))->setCurrentRow(0);
    EXPECT_TRUE(hidden->isVisible());
    EXPECT_TRUE(hidden->m_blinking);
    // Three blinks at the blink pace, then it stops on its own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hidden->m_blinking; }, 6000));
    EXPECT_EQ(hidden->m_memo.GetBackColor(), back);
    EXPECT_EQ(hidden->m_memo.m_textColor, text);
    EXPECT_EQ(hidden->ShownBackColor(), back);
}

TEST_F(SearchTest, EnterEndsTheDialogWithTheNoteToEdit)
{
    AddNote(QStringLiteral("one"));
    CMemoWnd* two = AddNote(QStringLiteral("two"));
    // Queued before RunSearchDialog because that call blocks until the dialog ends; the lambda
    // runs inside its event loop. "TW" matches only "two", so Enter has one note to return.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<CSearchDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        auto* field = dlg->findChild<QLineEdit*>(ControlName(&*dlg, 1094));
        field->setText(QStringLiteral("TW"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    EXPECT_EQ(RunSearchDialog(nullptr), two);
    EXPECT_EQ(g_doc.bBusy, 0);
}

} // namespace
