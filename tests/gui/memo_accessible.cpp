// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QTest>

#include "memo/CMemoText.h"
#include "memo_fixture.h"
#include "resource.h"
#include "text/Cp932.h"

namespace {

// Reads the whole text through the accessible text interface. The end offset is exclusive, so
// characterCount() reaches the last character. The object must have a text interface, as nothing
// is checked here.
QString ShownText(QAccessibleInterface* a)
{
    return a->textInterface()->text(0, a->textInterface()->characterCount());
}

} // namespace

TEST_F(MemoWndTest, ANoteIsOneObjectNamedByItsFirstShownLine)
{
    // Fixed before the note is made, so {%Y} already expands to 1997 in its first text.
    COleDateTime::SetClockForTesting([] { return COleDateTime(1997, 6, 1, 9, 5, 3); });
    CMemo rec = Record(40, 40, 160, 80);
    rec.m_text = cp932::FromUtf8("{%Y}年の予定\r\n二行目");
    CMemoWnd* w = Make(rec);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Note);
    EXPECT_EQ(a->childCount(), 0);
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8("1997年の予定"));
    ASSERT_NE(a->textInterface(), nullptr);
    EXPECT_EQ(ShownText(a), QString::fromUtf8("1997年の予定\n二行目"));
    // Offsets count in the expanded text and the end is left out: 1 to 4 takes characters 1, 2 and
    // 3 of "1997".
    EXPECT_EQ(a->textInterface()->text(1, 4), QString::fromUtf8("997"));
}

TEST_F(MemoWndTest, TheNameFollowsTheTextAndASecretNoteTellsNothing)
{
    CMemo rec = Record(40, 40, 160, 80);
    rec.m_text = "old";
    CMemoWnd* w = Make(rec);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    w->m_memo.m_text = "new\r\nsecond";
    w->SetDisplayText();
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("new"));
    EXPECT_EQ(ShownText(a), QStringLiteral("new\nsecond"));

    w->OnCommand(ID_MEMO_SECRET);
    ASSERT_TRUE(w->m_memo.m_secret);
    w->show(); // shown on request, still secret
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8("ｼｰｸﾚｯﾄﾒﾓ"));
    // Secrecy decides, not visibility: the window is shown here and still reports no characters.
    EXPECT_EQ(a->textInterface()->characterCount(), 0);
    // A text changed while the note is secret must not come through; it appears after the second
    // command ends the secret state.
    w->m_memo.m_text = "hidden words";
    w->SetDisplayText();
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8("ｼｰｸﾚｯﾄﾒﾓ"));
    EXPECT_EQ(a->textInterface()->text(0, -1), QString());
    w->OnCommand(ID_MEMO_SECRET);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("hidden words"));
    EXPECT_EQ(ShownText(a), QStringLiteral("hidden words"));
}

TEST_F(MemoWndTest, ActivationGivesTheNoteTheKeyboardFocus)
{
    CMemoWnd* w = Make(40, 40, 160, 80);
    w->activateWindow();
    // Activation is asynchronous, so the focus is checked after the wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_TRUE(w->hasFocus());
}
