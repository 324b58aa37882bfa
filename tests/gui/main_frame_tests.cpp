// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <vector>

#include "doc/BusyState.h"
#include "doc/DataFiles.h"
#include "doc/ProgramState.h"
#include "edit/CEditFrame.h"
#include "edit/CEditViewEX.h"
#include "main/CMainFrame.h"
#include "main/TrayMenu.h"
#include "main_fixture.h"
#include "memo/CMemoWnd.h"
#include "memo/MemoCommands.h"
#include "memo/MemoWindows.h"
#include "model/CMemoList.h"
#include "model/MemoFile.h"
#include "model/ModelState.h"
#include "model/Settings.h"
#include "note_helpers.h"
#include "platform/Codec.h"
#include "platform/MenuTable.h"
#include "platform/MessageBox.h"
#include "resource.h"

namespace {

// The tests fill this by position: { true, false, true, 0 } is a visible, normal, locked note in
// layer 0. A new field belongs at the end, or every such list changes its meaning.
struct NoteSpec {
    bool visible;
    bool secret;
    bool locked;
    int zOrder;
};

class MainFrameTest : public MainFrameFixture {
protected:
    // The flags are cleared after the base class has closed the windows, so a value set during the
    // closing does not reach the next test.
    void TearDown() override
    {
        MainFrameFixture::TearDown();
        g_doc.bBusy = 0;
        g_model.bModified = 0;
        // DestroyWindow ends every event loop; a loop run to its end lets later tests open dialogs.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        // The zero timer queued above fires as soon as this loop runs, so the call returns instead
        // of waiting for input.
        QCoreApplication::exec();
    }

    static void DeleteNotes()
    {
        // Deleting a window takes its memo off the list, so the windows are collected first and
        // the list is not changed while it is walked.
        std::vector<CMemoWnd*> windows;
        for (CMemo* m : g_model.memoList)
            windows.push_back(WindowOf(m));
        for (CMemoWnd* w : windows)
            delete w;
    }

    // The record is a local that is gone on return; the note keeps its own memo, which tests read
    // through m_memo. The window also enters its memo in g_model.memoList, where Visibility and
    // DeleteNotes find it. The notes of one test differ in x only: y is 100 and the size 120 by
    // 80.
    CMemoWnd* AddNote(const NoteSpec& spec, int x = 100)
    {
        CMemo record;
        record.m_pos = { x, 100 };
        record.m_size = { 120, 80 };
        record.m_secret = spec.secret;
        record.m_locked = spec.locked;
        record.m_zOrder = spec.zOrder;
        record.m_text = "note";
        auto* w = new CMemoWnd(&record);
        w->setVisible(spec.visible);
        return w;
    }

    // The result follows the list, which holds notes in the order they were added, so an expected
    // vector can be read against the AddNote calls one by one.
    std::vector<bool> Visibility() const
    {
        std::vector<bool> v;
        for (CMemo* m : g_model.memoList)
            v.push_back(WindowOf(m)->isVisible());
        return v;
    }
};

TEST_F(MainFrameTest, ShowMemosActsByKindAndVisibility)
{
    struct Case {
        int id;
        std::vector<bool> expected; // normal shown, normal hidden, secret shown, secret hidden
    };
    // The four notes start as { true, false, true, false }. ID_SHOW_NORMAL turns on the second
    // only, and ID_HIDE_SECRET turns off the third only; ID_HIDE_ALL is the one command here that
    // acts on both kinds.
    const Case cases[] = {
        { ID_SHOW_NORMAL, { true, true, true, false } },
        { ID_HIDE_ALL, { false, false, false, false } },
        { ID_SHOW_SECRET, { true, false, true, true } },
        { ID_HIDE_SECRET, { true, false, false, false } },
    };
    for (const Case& c : cases) {
        AddNote({ true, false, false, 0 });
        AddNote({ false, false, false, 0 });
        AddNote({ true, true, false, 0 });
        AddNote({ false, true, false, 0 });
        m_frame->ShowMemos(c.id);
        EXPECT_EQ(Visibility(), c.expected) << "command " << c.id;
        // Showing or hiding a note is not a change to be saved, so the flag must stay clear.
        EXPECT_EQ(g_model.bModified, 0);
        DeleteNotes();
    }
}

TEST_F(MainFrameTest, ToggleShowAllHidesFirstThenShowsOnlyNormalNotes)
{
    AddNote({ true, false, false, 0 });
    AddNote({ true, true, false, 0 });
    AddNote({ false, true, false, 0 });
    // One visible note is enough to make the toggle hide them all. Two are visible here, one of
    // them secret.
    m_frame->ToggleShowAll();
    EXPECT_EQ(Visibility(), (std::vector<bool> { false, false, false }));
    // With nothing visible the toggle shows notes again, but a secret note stays hidden even
    // though it was visible before the first call.
    m_frame->ToggleShowAll();
    EXPECT_EQ(Visibility(), (std::vector<bool> { true, false, false }));
}

TEST_F(MainFrameTest, FixAllMemosChangesOnlyVisibleNotes)
{
    CMemoWnd* shown = AddNote({ true, false, false, 0 });
    CMemoWnd* hidden = AddNote({ false, false, false, 0 });
    CMemoWnd* hiddenLocked = AddNote({ false, false, true, 0 });
    m_frame->FixAllMemos(ID_FIX_ALL);
    EXPECT_EQ(shown->m_memo.m_locked, 1);
    EXPECT_EQ(hidden->m_memo.m_locked, 0);
    EXPECT_EQ(g_model.bModified, 1);
    shown->m_memo.m_locked = 1;
    // The fix above passed over a hidden note, so this one is shown before the unfix is expected
    // to take the lock it was made with.
    hiddenLocked->show();
    m_frame->FixAllMemos(ID_UNFIX_ALL);
    EXPECT_EQ(shown->m_memo.m_locked, 0);
    EXPECT_EQ(hiddenLocked->m_memo.m_locked, 0);
    EXPECT_EQ(hidden->m_memo.m_locked, 0);
}

TEST_F(MainFrameTest, ActivateAllMemosEndsOnTheLastNormalLayerNote)
{
    AddNote({ true, false, false, 0 }, 10);
    CMemoWnd* lastNormal = AddNote({ true, false, false, 0 }, 200);
    AddNote({ true, false, false, 1 }, 400);
    AddNote({ true, false, false, 2 }, 600);
    m_frame->ActivateAllMemos();
    // Activation comes back from the window system as an event, so the test waits up to two
    // seconds for it. The notes of layers 1 and 2 were added later, so simply ending on the last
    // note of the list would fail.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == lastNormal; }, 2000));
}

TEST_F(MainFrameTest, SetNewMemoPosDependsOnSortNewAndVisibleUnlockedNotes)
{
    struct Case {
        int sortNew;
        std::vector<NoteSpec> notes;
        CPoint expected;
    };
    // The place { 0, 32767 } needs both SortNew and a note that is visible and unlocked. In the
    // last case the secret note fulfils this, so secrecy does not matter. The first case has such
    // a note but SortNew is 0; the third has only locked notes and the fourth only a hidden one,
    // so they get { 80, 80 }.
    const Case cases[] = {
        { 0, { { true, false, false, 0 } }, { 80, 80 } },
        { 1, {}, { 80, 80 } },
        { 1, { { true, false, true, 0 }, { true, true, true, 0 } }, { 80, 80 } },
        { 1, { { false, false, false, 0 } }, { 80, 80 } },
        { 1, { { true, false, true, 0 }, { true, true, false, 0 } }, { 0, 32767 } },
    };
    for (const Case& c : cases) {
        Settings::SortNew = c.sortNew;
        for (const NoteSpec& n : c.notes)
            AddNote(n);
        CMemo record;
        m_frame->SetNewMemoPos(&record);
        EXPECT_EQ(record.m_pos, c.expected) << "SortNew " << c.sortNew << ", notes " << c.notes.size();
        // A note left from this case would count as a visible note in the next.
        DeleteNotes();
    }
}

TEST_F(MainFrameTest, TrayMenuEnablingFollowsClipboardAndHiddenNotes)
{
    struct Case {
        bool clipboardText;
        std::vector<NoteSpec> notes;
        bool fromClip, showNormal, showSecret;
    };
    // A show command is enabled only when there is a hidden note of its kind. In the third case
    // the normal note is already visible, so showNormal is false, while the hidden secret note
    // enables showSecret although it is locked.
    const Case cases[] = {
        { false, { { true, false, false, 0 }, { true, true, false, 0 } }, false, false, false },
        { true, { { false, false, false, 0 } }, true, true, false },
        { false, { { true, false, false, 0 }, { false, true, true, 0 } }, false, false, true },
    };
    for (const Case& c : cases) {
        if (c.clipboardText)
            QApplication::clipboard()->setText(QStringLiteral("x"));
        else
            QApplication::clipboard()->clear();
        for (const NoteSpec& n : c.notes)
            AddNote(n);
        QMenu menu;
        FillMenu(&menu, TrayMenuTable());
        // The menu is filled from the same table as the tray's and handed over directly, so the
        // enabling is tested without opening a popup, which would wait for input.
        m_frame->OnInitMenuPopup(&menu);
        EXPECT_EQ(FindMenuAction(&menu, ID_MEMO_FROMCLIP)->isEnabled(), c.fromClip);
        EXPECT_EQ(FindMenuAction(&menu, ID_SHOW_NORMAL)->isEnabled(), c.showNormal);
        EXPECT_EQ(FindMenuAction(&menu, ID_SHOW_SECRET)->isEnabled(), c.showSecret);
        EXPECT_TRUE(FindMenuAction(&menu, ID_APP_EXIT)->isEnabled());
        DeleteNotes();
    }
}

TEST_F(MainFrameTest, TrayClicksAreIgnoredWhileBusy)
{
    // With this value a single click shows or hides the notes, which makes an ignored click
    // visible: the note keeps its state.
    Settings::TaskIcon = 2;
    AddNote({ true, false, false, 0 });
    g_doc.bBusy = 1;
    m_frame->OnTrayNotify(QSystemTrayIcon::Trigger);
    m_frame->OnTrayNotify(QSystemTrayIcon::Context); // would block in the menu if it opened
    EXPECT_EQ(Visibility(), std::vector<bool> { true });
    g_doc.bBusy = 0;
    // Double and middle clicks do nothing even when the program is idle, so the change checked at
    // the end can only come from the Trigger.
    m_frame->OnTrayNotify(QSystemTrayIcon::DoubleClick);
    m_frame->OnTrayNotify(QSystemTrayIcon::MiddleClick);
    EXPECT_EQ(Visibility(), std::vector<bool> { true });
    // The same click that was ignored above now hides the note, which shows that bBusy had stopped
    // it and not the setting.
    m_frame->OnTrayNotify(QSystemTrayIcon::Trigger);
    EXPECT_EQ(Visibility(), std::vector<bool> { false });
}

TEST_F(MainFrameTest, TrayIconCarriesTheTrayMenuGreyedWhileBusy)
{
    ASSERT_NE(m_frame->TrayIcon(), nullptr);
    QMenu* menu = m_frame->TrayIcon()->contextMenu();
    ASSERT_EQ(menu, m_frame->TrayMenu());
    EXPECT_EQ(menu->actions().value(0)->text(), QStringLiteral("新規作成 ..."));
    // A right click that Qt or the host did not answer with the menu pops it; one that did
    // gets no second menu.
    m_frame->OnTrayNotify(QSystemTrayIcon::Context);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    m_frame->OnTrayNotify(QSystemTrayIcon::Context);
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    menu->close();

    AddNote({ false, false, false, 0 }); // a hidden normal note
    g_doc.bBusy = 1;
    // The signal is emitted by hand because the enabling is worked out anew each time the menu is
    // about to show. Changing bBusy alone does not update the actions.
    emit menu->aboutToShow();
    for (int id : { ID_MEMO_NEW, ID_SHOW_NORMAL, ID_APP_VERSION, ID_OPTIONS, ID_APP_EXIT })
        EXPECT_FALSE(FindMenuAction(menu, id)->isEnabled()) << id;
    // QAction::trigger does nothing on a disabled action, so greying the entries is also what
    // keeps their commands from running.
    FindMenuAction(menu, ID_MEMO_NEW)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(g_doc.bBusy, 1) << "a command ran from the menu while busy";
    g_doc.bBusy = 0;
    emit menu->aboutToShow();
    for (int id : { ID_MEMO_NEW, ID_SHOW_NORMAL, ID_APP_VERSION, ID_OPTIONS, ID_APP_EXIT })
        EXPECT_TRUE(FindMenuAction(menu, id)->isEnabled()) << id;
    // This entry stays grey for another reason than bBusy: there is no hidden secret note to show.
    EXPECT_FALSE(FindMenuAction(menu, ID_SHOW_SECRET)->isEnabled());

    // The action is triggered on the real tray menu, so this also covers the way from the menu to
    // the frame's command handling.
    FindMenuAction(menu, ID_SHOW_NORMAL)->trigger();
    EXPECT_EQ(Visibility(), std::vector<bool> { true });
}

TEST_F(MainFrameTest, TaskIconActionNewMemoOpensEditWindowAndSetsBusy)
{
    // With this value a click starts a new memo instead of toggling the notes.
    Settings::TaskIcon = 0;
    m_frame->OnTrayNotify(QSystemTrayIcon::Trigger);
    EXPECT_EQ(g_doc.bBusy, 1);
    CEditFrame* edit = nullptr;
    // The edit window is a top-level window that the frame does not hand out here, so it is looked
    // for among all of them by type.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<CEditFrame*>(w))
            edit = e;
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->m_memo.m_pos, (CPoint { 80, 80 }));
    // A null pointer marks a memo that has no note window yet; editing an existing note sets it to
    // that note's window.
    EXPECT_EQ(edit->m_pEditMemoWnd, nullptr);
}

TEST_F(MainFrameTest, EditMemoOfANoteKeepsItsPlace)
{
    CMemoWnd* note = AddNote({ true, false, false, 0 }, 333);
    m_frame->EditMemo(&note->m_memo);
    CEditFrame* edit = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<CEditFrame*>(w))
            edit = e;
    ASSERT_NE(edit, nullptr);
    // The x of 333 is far from the 80 a new memo gets, so a place taken from the default would be
    // noticed.
    EXPECT_EQ(edit->m_memo.m_pos, (CPoint { 333, 100 }));
    EXPECT_EQ(edit->m_pEditMemoWnd, note);
}

TEST_F(MainFrameTest, CreateFromClipboardTrimsAndConvertsTheText)
{
    struct Case {
        QString clipboard;
        std::string expected; // CP932
    };
    // White space at the end is cut and line ends become CR LF. Characters CP932 lacks become
    // hexadecimal references, so é turns into &#xE9;. A reference already in the text stays when
    // it names a character CP932 has, such as &#x41;. For the euro sign, which CP932 lacks, its
    // ampersand is encoded too, so typed text can be told from a reference the conversion made.
    const Case cases[] = {
        { QStringLiteral("付箋 \t\r\n\n  "), ToCp932(QStringLiteral("付箋")) },
        { QStringLiteral("a\nb \n"), "a\r\nb" },
        { QStringLiteral("x\U0001F600 café &#x41; &#x20AC;"), "x&#x1F600; caf&#xE9; &#x41; &#x26;#x20AC;" },
    };
    const COleDateTime now(46000.5);
    // The clock is held still so that the time stamp can be compared exactly. The setting is
    // static and outlives this test's frame, so it is taken back at the end.
    COleDateTime::SetClockForTesting([now] { return now; });
    for (const Case& c : cases) {
        QApplication::clipboard()->setText(c.clipboard);
        m_frame->CreateFromClipboard();
        ASSERT_EQ(g_model.memoList.GetCount(), 1u);
        CMemo* created = *g_model.memoList.begin();
        EXPECT_EQ(created->m_text, c.expected);
        EXPECT_EQ(created->m_pos, (CPoint { 80, 80 }));
        EXPECT_EQ(created->m_updated.m_dt, now.m_dt);
        std::vector<CMemo> saved;
        // Nothing here asks for a save, so finding the note in the file shows that the command
        // writes it at once.
        EXPECT_TRUE(LoadMemos(DataFilePath(kMemoFileName), saved).ok);
        EXPECT_EQ(saved.size(), 1u);
        DeleteNotes();
    }
    COleDateTime::SetClockForTesting({});
}

TEST_F(MainFrameTest, CreateFromClipboardArrangesByTheSideSetAndSavesTheArrangedPlace)
{
    Settings::SortNew = 1;
    for (int sortPos : { 0, 1 }) {
        SCOPED_TRACE(sortPos);
        Settings::SortPos = sortPos;
        // SortNew arranges a new note only when there is a visible unlocked one, so each round
        // begins with one at x 300, 120 wide.
        CMemoWnd* old = AddNote({ true, false, false, 0 }, 300);
        QApplication::clipboard()->setText(QStringLiteral("new"));
        m_frame->CreateFromClipboard();
        ASSERT_EQ(g_model.memoList.GetCount(), 2u);
        const CMemo* created = *std::next(g_model.memoList.begin());
        ASSERT_NE(created->m_size.cx, 120); // else both sides would give one place
        EXPECT_GT(created->m_pos.y, old->m_memo.m_pos.y);
        // The old note spans x 300 to 420. With SortPos 1 the right edges meet at 420, with 0 the
        // left edges meet at 300.
        if (sortPos)
            EXPECT_EQ(created->m_pos.x + created->m_size.cx, 300 + 120);
        else
            EXPECT_EQ(created->m_pos.x, 300);
        std::vector<CMemo> saved;
        ASSERT_TRUE(LoadMemos(DataFilePath(kMemoFileName), saved).ok);
        ASSERT_EQ(saved.size(), 2u);
        // The note must be arranged before the file is written, otherwise the file would keep the
        // place it had before.
        EXPECT_EQ(saved[1].m_pos, created->m_pos);
        DeleteNotes();
    }
}

TEST_F(MainFrameTest, TrayMenuStructureTextsAndIds)
{
    QMenu menu;
    FillMenu(&menu, TrayMenuTable());
    QStringList got;
    // The lambda calls itself for submenus, which is why it is held in a std::function and
    // captures by reference. A submenu gives its title in brackets and its entries follow indented
    // by two spaces; a separator gives a dash and other actions their id and text.
    const std::function<void(QMenu*, const QString&)> outline = [&](QMenu* m, const QString& indent) {
        for (QAction* a : m->actions()) {
            if (a->menu()) {
                got << indent + "[" + a->text() + "]";
                outline(a->menu(), indent + "  ");
            } else {
                got << indent
                        + (a->isSeparator() ? "-" : QString::number(a->data().toInt()) + " " + a->text());
            }
        }
    };
    outline(&menu, QString());
    const QStringList want = {
        "32773 新規作成 ...",
        "32774 ｸﾘｯﾌﾟﾎﾞｰﾄﾞから作成",
        "-",
        "32798 通常ﾒﾓ表示",
        "32800 ｼｰｸﾚｯﾄﾒﾓ表示",
        "32840 ﾒﾓの検索 ...",
        "32841 削除したﾒﾓを元に戻す ...",
        "-",
        "[ﾍﾙﾌﾟ]",
        "  57671 目次",
        "  32805 ﾊﾞｰｼﾞｮﾝ情報 ...",
        "32822 ｵﾌﾟｼｮﾝ ...",
        "-",
        "57665 Fusenpad97の終了",
    };
    // Whole lists are compared, so an entry that is missing, added, moved or put in another
    // submenu fails the test.
    EXPECT_EQ(got, want);
}

// Each command that saves at once keeps its change marked unsaved when that save fails, so
// the exit writes it once the folder is usable again: no note is lost.
TEST_F(MainFrameTest, ChangesWhoseSaveFailedAreWrittenAtTheExit)
{
    const QString memoFile = m_dir.filePath(QStringLiteral("Fusenpad.dat"));
    ASSERT_TRUE(QDir().mkdir(memoFile)); // the rename over it fails
    const auto expectFailedSave = [](const char* what) {
        EXPECT_EQ(g_model.bModified, 1) << what;
        EXPECT_EQ(MessageBox::lastText(), QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ保存ｴﾗｰ")) << what;
        g_model.bModified = 0; // each command must set it again
        // Showing a box with another text overwrites lastText, so the next check cannot pass on
        // the message left by the command before it. The answer is set beforehand, as it is for
        // each failing save, so that no box waits for a user.
        MessageBox::setNextAnswer(MessageBox::AnswerOk);
        MessageBox::Show(QStringLiteral("-"), MessageBox::Information);
    };

    QApplication::clipboard()->setText(QStringLiteral("from the clipboard"));
    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    m_frame->CreateFromClipboard();
    ASSERT_EQ(g_model.memoList.GetCount(), 1u);
    expectFailedSave("create from the clipboard");

    QApplication::clipboard()->setText(QStringLiteral("appended"));
    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    AppendFromClipboard(WindowOf((*g_model.memoList.begin())));
    expectFailedSave("append from the clipboard");

    CMemo fresh;
    fresh.Copy(*g_model.styleList.PrepareNewMemo());
    // The edit window starts from a new memo, not from the note on the list, so saving it adds a
    // second note.
    auto* edit = new CEditFrame(&fresh);
    edit->m_wndView->setPlainText(QStringLiteral("edited"));
    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    // The result is true although the file could not be written: the memo itself was taken over,
    // and only bModified tells that it is still unsaved.
    EXPECT_TRUE(edit->SaveMemo());
    expectFailedSave("save in the edit window");
    delete edit;

    // rmdir removes only an empty folder, so this also shows that the failed saves left nothing
    // inside it.
    ASSERT_TRUE(QDir().rmdir(memoFile));
    // The last check cleared the flag, and an exit without it writes nothing.
    g_model.bModified = 1;
    m_frame->DestroyWindow();
    std::vector<CMemo> saved;
    ASSERT_TRUE(LoadMemos(QFile::encodeName(memoFile).toStdString(), saved).ok);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].m_text, "from the clipboard\r\nappended");
    EXPECT_EQ(saved[1].m_text, "edited");
}

TEST_F(MainFrameTest, CreateFromClipboardWithoutTextCreatesNothing)
{
    m_frame->CreateFromClipboard();
    EXPECT_TRUE(g_model.memoList.IsEmpty());
    // The missing file shows that the command ends before saving; it does not just write an empty
    // list.
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("Fusenpad.dat"))));
}

TEST_F(MainFrameTest, DestroyWindowSavesTrueColoursRemovesLinkFileAndClosesNotes)
{
    CMemoWnd* note = AddNote({ true, false, false, 0 });
    note->m_memo.m_textColor = 0x00112233;
    note->m_memo.SetBackColor(0x00445566);
    // A blinking note shows colours other than its own, and the file must get its own.
    note->Blink(true);
    QFile link(m_dir.filePath(QStringLiteral("~tmp.url")));
    ASSERT_TRUE(link.open(QIODevice::WriteOnly));
    link.close();
    // The colours were set directly on the memo, which does not mark a change, so the flag is set
    // by hand to make the exit save.
    g_model.bModified = 1;

    m_frame->DestroyWindow();

    EXPECT_TRUE(g_model.memoList.IsEmpty());
    EXPECT_FALSE(QFile::exists(link.fileName()));
    // DestroyWindow ends the frame's work but does not delete the object, so it can still be asked
    // for its icon.
    EXPECT_FALSE(m_frame->TrayIcon()->isVisible());
    EXPECT_EQ(g_model.bModified, 0);
    std::vector<CMemo> saved;
    ASSERT_TRUE(LoadMemos(DataFilePath(kMemoFileName), saved).ok);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].m_textColor, 0x00112233u);
    EXPECT_EQ(saved[0].GetBackColor(), 0x00445566u);
}

// A move the window manager reported just before the exit, not yet at rest, is saved; a locked
// note goes back to its place instead.
TEST_F(MainFrameTest, ExitTakesAMoveThatHasNotComeToRestYet)
{
    CMemoWnd* moved = AddNote({ true, false, false, 0 }, 100);
    CMemoWnd* locked = AddNote({ true, false, true, 0 }, 400);
    // The moves have to reach windows that are already on screen, so that they come back as
    // reported moves and not as the notes' first place.
    for (CMemoWnd* w : { moved, locked })
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    moved->move(248, 176); // on the grid the place snaps to
    locked->move(450, 180);
    QCoreApplication::processEvents();
    // Still pending: the note has not taken the place yet.
    ASSERT_EQ(moved->m_memo.m_pos.x, 100);

    m_frame->DestroyWindow();

    std::vector<CMemo> saved;
    ASSERT_TRUE(LoadMemos(DataFilePath(kMemoFileName), saved).ok);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].m_pos.x, 248);
    EXPECT_EQ(saved[0].m_pos.y, 176);
    // The locked note was moved to { 450, 180 }, but the file has the { 400, 100 } it was created
    // with.
    EXPECT_EQ(saved[1].m_pos.x, 400);
    EXPECT_EQ(saved[1].m_pos.y, 100);
}

TEST_F(MainFrameTest, EverySaveWhileANoteBlinksStoresItsTrueColours)
{
    auto openEditWindow = [this](CMemoWnd* other) {
        m_frame->EditMemo(&other->m_memo);
        // The window is picked by the note it edits, so an edit window of another note would not
        // be saved by mistake.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<CEditFrame*>(w); e && e->m_pEditMemoWnd == other)
                e->OnCommand(ID_EDIT_SAVE);
    };
    const std::pair<const char*, std::function<void(CMemoWnd*)>> paths[] = {
        { "save", [](CMemoWnd*) { SaveMemoFile(); } }, { "edit window", openEditWindow },
        { "append from the clipboard", [](CMemoWnd* other) { other->OnCommand(ID_MEMO_APPENDCLIP); } },
        { "note from the clipboard", [this](CMemoWnd*) { m_frame->CreateFromClipboard(); } },
        { "exit", [this](CMemoWnd*) { m_frame->DestroyWindow(); } }, // last: ends the frame
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
    for (const auto& [name, save] : paths) {
        SCOPED_TRACE(name);
        // The file of the round before is removed, so a successful load proves that this path
        // wrote it.
        QFile::remove(QString::fromStdString(DataFilePath(kMemoFileName)));
        CMemoWnd* blinking = AddNote({ true, false, false, 0 });
        blinking->m_memo.m_text = "blinking";
        blinking->m_memo.m_textColor = 0x00112233;
        blinking->m_memo.SetBackColor(0x00445566);
        CMemoWnd* other = AddNote({ true, false, false, 0 }, 300);
        blinking->Blink(true);
        // The timer step is run by hand instead of waiting for it. It leaves the note in its
        // inverted phase: FF less 44, 55 and 66 gives BB, AA and 99, the colour checked next.
        // Without that check a save in the normal phase would pass and prove nothing.
        blinking->OnTimer(2);
        ASSERT_EQ(blinking->ShownBackColor(), 0x00BBAA99u);
        g_model.bModified = 1;

        save(other);

        std::vector<CMemo> saved;
        ASSERT_TRUE(LoadMemos(DataFilePath(kMemoFileName), saved).ok);
        // The path that creates a note from the clipboard adds a third one, so the count is only a
        // lower limit. The blinking note was added first and stays at index 0.
        ASSERT_GE(saved.size(), 2u);
        EXPECT_EQ(saved[0].m_text, "blinking");
        EXPECT_EQ(saved[0].m_textColor, 0x00112233u);
        EXPECT_EQ(saved[0].GetBackColor(), 0x00445566u);
        DeleteNotes();
    }
}

TEST_F(MainFrameTest, DestroyWindowWithoutChangesWritesNothingAndClosesAnOpenEditWindow)
{
    AddNote({ true, false, false, 0 });
    // A null memo opens the edit window for a new one, which also sets bBusy; the exit has to
    // close that window and clear the flag.
    m_frame->EditMemo(nullptr);
    m_frame->DestroyWindow();
    EXPECT_TRUE(g_model.memoList.IsEmpty());
    EXPECT_EQ(g_doc.bBusy, 0);
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("Fusenpad.dat"))));
}

TEST_F(MainFrameTest, ExitWhileANoteHasADialogOpenKeepsTheNoteUntilItsHandlerReturns)
{
    CMemoWnd* note = AddNote({ true, false, false, 0 });
    g_model.bModified = 1;
    // The QPointer turns null when the note is destroyed, so the test can ask whether it still
    // exists without touching it.
    QPointer<CMemoWnd> guard(note);
    bool dialogOpen = false;
    bool aliveAfterHandler = false;
    // OnCommand does not return while the dialog is open, so the exit request must be queued
    // before it. The 50 ms timer then fires inside the dialog's own event loop, with the note's
    // handler still on the stack.
    QTimer::singleShot(0, [&] {
        // A signal's exit request arrives while the note's version dialog runs.
        QTimer::singleShot(50, [&] {
            dialogOpen = QApplication::activeModalWidget() != nullptr;
            m_frame->RequestExit();
        });
        note->OnCommand(ID_APP_VERSION);
        // This runs when the dialog has ended and the handler has returned. Had the exit deleted
        // the note at once, the handler would have gone on in a destroyed object.
        aliveAfterHandler = !guard.isNull();
    });
    // The loop ends through the exit itself, and only then must the note be gone, as checked
    // below.
    QCoreApplication::exec();
    EXPECT_TRUE(dialogOpen);
    EXPECT_TRUE(aliveAfterHandler);
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(g_model.memoList.IsEmpty());
    std::vector<CMemo> saved;
    ASSERT_TRUE(LoadMemos(DataFilePath(kMemoFileName), saved).ok);
    EXPECT_EQ(saved.size(), 1u);
}

TEST_F(MainFrameTest, ExitCommandClosesNotesFromTheEventLoop)
{
    AddNote({ true, false, false, 0 });
    m_frame->OnCommand(ID_APP_EXIT);
    EXPECT_EQ(g_model.memoList.GetCount(), 1u); // the caller may be that very note
    // The notes are closed by a later event, and qWaitFor processes events while it waits.
    EXPECT_TRUE(QTest::qWaitFor([] { return g_model.memoList.IsEmpty(); }, 2000));
}

TEST_F(MainFrameTest, TaskbarEntryIsAMinimisedWindowThatStaysMinimised)
{
    m_frame->ShowTaskbarEntry(true);
    EXPECT_TRUE(m_frame->isVisible());
    EXPECT_TRUE(m_frame->isMinimized());
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("Fusenpad"));
    // This stands for a click on the taskbar entry. The window is minimised again from the event
    // loop and not within the call, hence the wait.
    m_frame->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_frame->isMinimized(); }, 2000));
    m_frame->ShowTaskbarEntry(false);
    EXPECT_FALSE(m_frame->isVisible());
    m_frame->showNormal(); // without the entry nothing turns it back
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_frame->isMinimized());
}

} // namespace

// MainFrameTest can still be used here, because names in an unnamed namespace are visible to the
// rest of the file.
TEST_F(MainFrameTest, TheTrayTooltipSaysHowFarTheNotesAreMade)
{
    m_frame->ShowLoadingProgress(128, 3000);
    EXPECT_EQ(m_frame->TrayIcon()->toolTip(), QStringLiteral("読み込み中 128 / 3000"));
    // When the count reaches the total, the tooltip goes back to the plain name, so no other call
    // is needed to end the progress display.
    m_frame->ShowLoadingProgress(3000, 3000);
    EXPECT_EQ(m_frame->TrayIcon()->toolTip(), QStringLiteral("Fusenpad"));
}
