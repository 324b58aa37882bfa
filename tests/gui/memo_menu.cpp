// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include "doc/ProgramState.h"
#include "edit/CEditFrame.h"
#include "main/CMainFrame.h"
#include "memo/MemoMenu.h"
#include "memo_fixture.h"
#include "model/ModelState.h"
#include "platform/MenuTable.h"
#include "resource.h"

namespace {

// One line per item: popups as "[text]" with their items indented, separators as "-".
void Outline(QMenu* menu, const QString& indent, QStringList& out)
{
    // Popups are entered depth first, each level indented by two more spaces. The number in front
    // of a plain item is its command id, which the action carries as its data.
    for (QAction* a : menu->actions()) {
        if (a->menu()) {
            out << indent + "[" + a->text() + "]";
            Outline(a->menu(), indent + "  ", out);
        } else if (a->isSeparator()) {
            out << indent + "-";
        } else {
            out << indent + QString::number(a->data().toInt()) + " " + a->text();
        }
    }
}

// Opens every popup of the menu the way the menu does when it is shown.
void InitAll(CMemoWnd* w, QMenu* menu)
{
    // OnInitMenuPopup updates the items of the popup it is given and not those of popups inside
    // it, hence the recursion.
    w->OnInitMenuPopup(menu);
    for (QAction* a : menu->actions())
        if (a->menu())
            InitAll(w, a->menu());
}

} // namespace

TEST(MemoMenu, StructureTextsAndIds)
{
    std::unique_ptr<QMenu> menu(CreateMemoMenu(nullptr));
    EXPECT_EQ(menu->title(), QStringLiteral("ﾒﾓﾒﾆｭｰ"));
    QStringList got;
    Outline(menu.get(), "", got);
    const QStringList want = {
        "[新規作成]",
        "  32773 編集 ...",
        "  32775 複製",
        "  32774 ｸﾘｯﾌﾟﾎﾞｰﾄﾞから作成",
        "[内容変更]",
        "  32776 編集 ...",
        "  32777 ｸﾘｯﾌﾟﾎﾞｰﾄﾞから追加",
        "[設定変更]",
        "  32778 枠 ...",
        "  32779 色 ...",
        "  32781 ﾌｫﾝﾄ ...",
        "  32780 間隔 ...",
        "  -",
        "  32782 ｼｰｸﾚｯﾄ",
        "  32783 位置固定",
        "  32785 ｻｲｽﾞ自動調整",
        "  -",
        "  32790 非表示",
        "  32784 常に前面表示",
        "  32824 ﾃﾞｽｸﾄｯﾌﾟに貼り付く",
        "[削除]",
        "  32786 ﾛｸﾞに保存",
        "  32787 廃棄",
        "[操作]",
        "  32788 ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ",
        "  32789 ｸﾘｯﾌﾟﾎﾞｰﾄﾞに追加",
        "  -",
        "  32791 ｲﾝﾀｰﾈｯﾄに接続",
        "  -",
        "  32793 ｽﾀｲﾙに登録 ...",
        "-",
        "[整列]",
        "  32794 左端揃え",
        "  32795 右端揃え",
        "[表示]",
        "  32798 通常ﾒﾓ表示",
        "  32799 全ﾒﾓ非表示",
        "  32800 ｼｰｸﾚｯﾄﾒﾓ表示",
        "  32801 ｼｰｸﾚｯﾄﾒﾓ非表示",
        "[その他]",
        "  32796 全ﾒﾓ位置固定",
        "  32797 全ﾒﾓ位置固定解除",
        "-",
        "[ﾍﾙﾌﾟ]",
        "  32802 目次",
        "  32805 ﾊﾞｰｼﾞｮﾝ情報 ...",
        "32822 ｵﾌﾟｼｮﾝ ...",
        "-",
        "57665 Fusenpad97の終了",
    };
    // The whole list is compared, so an added, missing or moved item fails as well as a changed
    // text or id.
    EXPECT_EQ(got, want);
}

TEST_F(MemoWndTest, MenuCountsOnlyVisibleUnlockedNotesForAligning)
{
    CMemoWnd* self = Make(10, 10, 50, 50);
    for (int i = 0; i < 3; ++i) {
        CMemo locked = Record(70 + 60 * i, 10, 50, 50);
        locked.m_locked = 1;
        Make(locked);
        // With the locked note above, each round adds one note that is visible but locked and one
        // that is unlocked but hidden. Neither kind may count, which leaves self alone.
        Make(70 + 60 * i, 70, 50, 50)->OnCommand(ID_MEMO_HIDE);
    }
    // The menu is destroyed at the end of the test body, before TearDown destroys the note it was
    // made for.
    std::unique_ptr<QMenu> menu(CreateMemoMenu(self));
    InitAll(self, menu.get());
    auto enabled = [&](int id) { return FindMenuAction(menu.get(), id)->isEnabled(); };
    // One note has nothing to line up with, so aligning needs at least two that count.
    EXPECT_FALSE(enabled(ID_ARRANGE_LEFT));
    EXPECT_FALSE(enabled(ID_ARRANGE_RIGHT));
    EXPECT_TRUE(enabled(ID_FIX_ALL));
    EXPECT_TRUE(enabled(ID_UNFIX_ALL));
    EXPECT_TRUE(enabled(ID_SHOW_NORMAL));
    EXPECT_TRUE(enabled(ID_HIDE_ALL));
    // No note is secret, so there is nothing for either of these two commands to act on.
    EXPECT_FALSE(enabled(ID_SHOW_SECRET));
    EXPECT_FALSE(enabled(ID_HIDE_SECRET));
    EXPECT_FALSE(enabled(ID_MEMO_URL));
    for (int id : { ID_MEMO_NEW, ID_MEMO_DUPLICATE, ID_MEMO_EDIT, ID_MEMO_FRAME, ID_MEMO_DELLOG, ID_OPTIONS,
             ID_APP_EXIT, ID_HELP_CONTENTS })
        EXPECT_TRUE(enabled(id)) << id;

    Make(10, 70, 50, 50);
    // Items keep their state until their popup opens again, so the second countable note shows
    // after this call.
    InitAll(self, menu.get());
    EXPECT_TRUE(enabled(ID_ARRANGE_LEFT));
    EXPECT_TRUE(enabled(ID_ARRANGE_RIGHT));
}

TEST_F(MemoWndTest, MenuFollowsSecretNotesAndOnlyTheOpeningPopup)
{
    CMemoWnd* w = Make(10, 10, 50, 50);
    std::unique_ptr<QMenu> menu(CreateMemoMenu(w));
    InitAll(w, menu.get());
    // The action pointers stay valid through the later calls because opening a popup updates its
    // items in place.
    QAction* showSecret = FindMenuAction(menu.get(), ID_SHOW_SECRET);
    QAction* hideAll = FindMenuAction(menu.get(), ID_HIDE_ALL);
    EXPECT_FALSE(showSecret->isEnabled());

    w->OnCommand(ID_MEMO_SECRET); // disappears at once
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->m_memo.m_secret, 1);
    EXPECT_EQ(g_model.bModified, 1);

    // Opening another popup leaves the items of "表示" as they were.
    w->OnInitMenuPopup(menu->actions()[2]->menu()); // "設定変更"
    // Still the old state, although the note has become secret in the meantime.
    EXPECT_FALSE(showSecret->isEnabled());
    EXPECT_TRUE(hideAll->isEnabled());
    InitAll(w, menu.get());
    // The only note is now a hidden secret one: there is a secret note to show and no normal one
    // left to hide.
    EXPECT_TRUE(showSecret->isEnabled());
    EXPECT_FALSE(hideAll->isEnabled());
}

TEST_F(MemoWndTest, PropertyCommandsAndTheirChecks)
{
    CMemo rec = Record(10, 10, 200, 150);
    rec.m_text = "x";
    CMemoWnd* w = Make(rec);
    std::unique_ptr<QMenu> menu(CreateMemoMenu(w));
    auto checked = [&](int id) {
        // Check marks are set when a popup opens, so the popups are opened again before each
        // answer.
        InitAll(w, menu.get());
        return FindMenuAction(menu.get(), id)->isChecked();
    };
    EXPECT_FALSE(checked(ID_MEMO_LOCK));
    w->OnCommand(ID_MEMO_LOCK);
    EXPECT_EQ(w->m_memo.m_locked, 1);
    EXPECT_TRUE(checked(ID_MEMO_LOCK));
    EXPECT_EQ(g_model.bModified, 1);

    EXPECT_FALSE(checked(ID_MEMO_AUTOSIZE));
    w->OnCommand(ID_MEMO_AUTOSIZE); // fits at once
    EXPECT_TRUE(checked(ID_MEMO_AUTOSIZE));
    const QSize fitted = w->size();
    EXPECT_LT(fitted.width(), 200);
    w->OnCommand(ID_MEMO_AUTOSIZE); // switching off keeps the size
    EXPECT_EQ(w->size(), fitted);
    EXPECT_FALSE(checked(ID_MEMO_AUTOSIZE));

    // The commands above have set the flag; it is cleared so that the check below speaks for
    // hiding alone.
    g_model.bModified = 0;
    w->OnCommand(ID_MEMO_HIDE); // hiding stores nothing
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(g_model.bModified, 0);
    EXPECT_EQ(w->m_memo.m_secret, 0);
}

TEST_F(MemoWndTest, ClipboardItemsFollowTheClipboard)
{
    CMemoWnd* w = Make(10, 10, 50, 50);
    std::unique_ptr<QMenu> menu(CreateMemoMenu(w));
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    InitAll(w, menu.get());
    for (int id : { ID_MEMO_FROMCLIP, ID_MEMO_APPENDCLIP, ID_MEMO_ADDCLIP })
        EXPECT_TRUE(FindMenuAction(menu.get(), id)->isEnabled()) << id;
    // The same menu is used again, so the items must be switched off too and not only on.
    QGuiApplication::clipboard()->clear();
    InitAll(w, menu.get());
    for (int id : { ID_MEMO_FROMCLIP, ID_MEMO_APPENDCLIP, ID_MEMO_ADDCLIP })
        EXPECT_FALSE(FindMenuAction(menu.get(), id)->isEnabled()) << id;
}

TEST_F(MemoWndTest, AddressItemFollowsTheText)
{
    CMemo rec = Record(10, 10, 50, 50);
    // The address stands in the middle of the text, so it has to be found there and not only at
    // the start.
    rec.m_text = "see http://example.com/ now";
    CMemoWnd* w = Make(rec);
    std::unique_ptr<QMenu> menu(CreateMemoMenu(w));
    InitAll(w, menu.get());
    EXPECT_TRUE(FindMenuAction(menu.get(), ID_MEMO_URL)->isEnabled());
}

TEST_F(MemoWndTest, RightClickShowsTheMenuUnlessBusy)
{
    CMemo rec = Record(100, 100, 60, 60);
    CMemoWnd* unlocked = Make(rec);
    // The record is reused, so the second note differs from the first in its place and its lock
    // alone.
    rec.m_pos = { 200, 100 };
    rec.m_locked = 1;
    CMemoWnd* locked = Make(rec);

    struct Case {
        CMemoWnd* w;
        QPoint at;
        int busy;
        bool menu;
    } cases[] = {
        { unlocked, { 130, 130 }, 0, true }, // body
        { unlocked, { 101, 130 }, 0, true }, // band
        { locked, { 230, 130 }, 0, true },
        { unlocked, { 130, 130 }, 1, false },
        { locked, { 230, 130 }, 1, false },
    };
    for (const Case& c : cases) {
        g_doc.bBusy = c.busy;
        bool shown = false;
        // Queued before the click, so it runs as soon as events are handled, whether inside the
        // press or in processEvents() below. It closes the popup, so an open menu cannot hold up
        // the test.
        QTimer::singleShot(0, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                shown = true;
                popup->close();
            }
        });
        Mouse(c.w, QEvent::MouseButtonPress, c.at, Qt::RightButton, Qt::RightButton);
        // When busy no menu opens and the timer fires here at the latest, while the variable it
        // refers to still exists.
        QCoreApplication::processEvents();
        EXPECT_EQ(shown, c.menu) << c.at.x() << " busy " << c.busy;
    }
}

TEST_F(MemoWndTest, LayersSwitchLiveOnTheSameWindow)
{
    CMemoWnd* w = Make(10, 10, 50, 50);
    // Changing window flags through QWidget hides the widget and can replace its native window.
    // The id kept here and the visibility check in the loop show that neither happens to a note.
    const WId id = w->winId();
    // Turns the native window's flags into the numbers m_zOrder uses: 1 for topmost, 2 for the
    // desktop, 0 for neither. On the way it checks that widget and native window agree and that
    // both hints are never set together.
    auto layer = [&] {
        const Qt::WindowFlags f = w->windowHandle()->flags();
        EXPECT_EQ(f, w->windowFlags());
        EXPECT_TRUE(f & Qt::Tool);
        EXPECT_TRUE(f & Qt::FramelessWindowHint);
        EXPECT_FALSE((f & Qt::WindowStaysOnTopHint) && (f & Qt::WindowStaysOnBottomHint));
        return (f & Qt::WindowStaysOnTopHint) ? 1 : (f & Qt::WindowStaysOnBottomHint) ? 2 : 0;
    };
    // The order matters, as each step starts from the layer the one before it left. A command
    // given in its own layer returns the note to 0; given in another layer it switches straight
    // over.
    struct Step {
        int command, zOrder;
    } steps[] = {
        { ID_MEMO_TOPMOST, 1 },
        { ID_MEMO_DESKTOP, 2 }, // ends the topmost state
        { ID_MEMO_TOPMOST, 1 }, // from the desktop straight to the top
        { ID_MEMO_TOPMOST, 0 },
        { ID_MEMO_DESKTOP, 2 },
        { ID_MEMO_DESKTOP, 0 },
    };
    for (const Step& s : steps) {
        // Cleared in each step, so every single change has to mark the model as modified.
        g_model.bModified = 0;
        w->OnCommand(s.command);
        EXPECT_EQ(w->m_memo.m_zOrder, s.zOrder);
        EXPECT_EQ(layer(), s.zOrder);
        EXPECT_EQ(g_model.bModified, 1);
        EXPECT_EQ(w->winId(), id);
        EXPECT_TRUE(w->isVisible());
    }
}

TEST_F(MemoWndTest, NotesAreCreatedInTheirLayer)
{
    CMemo rec = Record(10, 10, 50, 50);
    // Set before the window is made, so the flags come from its creation and not from a command.
    rec.m_zOrder = 1;
    CMemoWnd* top = Make(rec);
    rec.m_zOrder = 2;
    CMemoWnd* bottom = Make(rec);
    EXPECT_TRUE(top->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(bottom->windowHandle()->flags() & Qt::WindowStaysOnBottomHint);
    // Raising the topmost notes again keeps each in its layer.
    RaiseTopmostMemos();
    EXPECT_TRUE(top->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(bottom->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
}

TEST_F(MemoWndTest, CloseRequestsDoNotRemoveANote)
{
    CMemoWnd* w = Make(10, 10, 50, 50);
    // close() returns false when the widget refuses the close event; the note then stays visible
    // and in the list.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(g_model.memoList.GetCount(), 1u);
}

TEST_F(MemoWndTest, DoubleClickEditsTheNoteUnlessBusy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Set before the main frame is built. The directory object is declared before the frame, so
    // the folder is removed after the frame is gone.
    g_doc.startDir = QFile::encodeName(dir.path()).toStdString();
    auto frame = std::make_unique<CMainFrame>();
    CMemo rec = Record(100, 100, 60, 60);
    CMemoWnd* unlocked = Make(rec);
    rec.m_pos = { 200, 100 };
    rec.m_locked = 1;
    CMemoWnd* locked = Make(rec);

    struct Case {
        CMemoWnd* w;
        QPoint at;
        int busy;
        bool opens;
    } cases[] = {
        { unlocked, { 130, 130 }, 0, true },
        { unlocked, { 159, 130 }, 0, true }, // body, band
        { locked, { 230, 130 }, 0, true },
        { locked, { 200, 100 }, 0, true },
        { unlocked, { 130, 130 }, 1, false },
        { locked, { 230, 130 }, 1, false },
    };
    for (const Case& c : cases) {
        g_doc.bBusy = c.busy;
        // The double click is sent alone, without the presses and releases that surround it in
        // real use.
        Mouse(c.w, QEvent::MouseButtonDblClick, c.at, Qt::LeftButton, Qt::LeftButton);
        QList<CEditFrame*> edits;
        // The click hands back no pointer, so edit windows are looked for among all top-level
        // widgets.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<CEditFrame*>(w))
                edits << e;
        EXPECT_EQ(edits.size(), c.opens ? 1 : 0) << c.at.x() << "," << c.at.y() << " busy " << c.busy;
        // Deleted in each round, so the next case starts its count from zero.
        for (CEditFrame* e : edits)
            delete e;
        // A double click must not count as a drag: the window still lies where its record says.
        EXPECT_EQ(c.w->geometry().topLeft(), (QPoint { c.w->m_memo.m_pos.x, c.w->m_memo.m_pos.y }));
    }
    // Locals of the test body go before TearDown runs, so without this loop the notes would
    // outlive the main frame.
    for (CMemoWnd* w : m_windows)
        delete w;
    // The pointers now refer to deleted windows.
    m_windows.clear();
}

TEST_F(MemoWndTest, OnlyACheckedItemShowsAMarkAndAnUncheckedOneNoBox)
{
    CMemo rec = Record(10, 10, 120, 80);
    rec.m_locked = 1;
    CMemoWnd* w = Make(rec);
    std::unique_ptr<QMenu> menu(CreateMemoMenu(w));
    QAction* lock = FindMenuAction(menu.get(), ID_MEMO_LOCK);
    QAction* secret = FindMenuAction(menu.get(), ID_MEMO_SECRET);
    QMenu* popup = nullptr;
    // An action knows the widgets it was added to; the menu among them that is not the top one is
    // the popup showing the item.
    for (QObject* o : lock->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o); m && m != menu.get())
            popup = m;
    ASSERT_NE(popup, nullptr);
    // Pixels of the mark column (the left part of the item, before its text) that differ from
    // the item's background, as the popup shows them.
    auto marks = [&](QAction* a) {
        InitAll(w, menu.get());
        popup->popup(QPoint(200, 200));
        QCoreApplication::processEvents();
        const QImage shot = popup->grab().toImage();
        popup->hide();
        const QRect item = popup->actionGeometry(a);
        // Taken near the right end of the item, away from the mark column.
        const QRgb background = shot.pixel(item.right() - 2, item.center().y());
        int count = 0;
        // Scans a square as wide as the item is high, without its outermost pixels: an item 20
        // pixels high gives 18 rows of 19 pixels.
        for (int y = item.top() + 1; y < item.bottom(); ++y)
            for (int x = item.left() + 1; x < item.left() + item.height(); ++x)
                count += shot.pixel(x, y) != background;
        return count;
    };
    EXPECT_GT(marks(lock), 0);
    EXPECT_EQ(marks(secret), 0);
    w->OnCommand(ID_MEMO_LOCK);
    // The same item without its check has no differing pixels, so those counted before came from
    // the mark.
    EXPECT_EQ(marks(lock), 0);
}
