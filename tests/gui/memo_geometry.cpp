// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFontMetrics>
#include <QTest>

#include "memo/CMemoText.h"
#include "memo/MemoWindows.h"
#include "memo/ScreenPlace.h"
#include "memo_fixture.h"
#include "model/ModelState.h"

namespace {

struct SnapCase {
    int grid, gridSort, gridSize;
    bool arranging;
    int autoSize;
    QRect before;
    QRect after;
};

} // namespace

TEST_F(MemoWndTest, PlacementSnapsToTheGrid)
{
    const SnapCase cases[] = {
        // nearest line; a remainder of exactly half goes down
        { 1, 0, 8, false, 0, { 13, 13, 100, 100 }, { 16, 16, 96, 96 } },
        { 1, 0, 8, false, 0, { 12, 12, 101, 99 }, { 8, 8, 104, 96 } },
        { 1, 0, 8, false, 0, { 11, 20, 60, 45 }, { 8, 16, 56, 48 } },
        { 1, 0, 5, false, 0, { 12, 13, 33, 32 }, { 10, 15, 35, 30 } },
        // while arranging the top goes to the next line below, a full step from a line
        { 1, 1, 8, true, 0, { 13, 40, 50, 50 }, { 16, 48, 48, 48 } },
        { 1, 1, 8, true, 0, { 12, 43, 50, 50 }, { 8, 48, 48, 48 } },
        // arranging without GridSort, and the grid off: nothing snaps
        { 1, 0, 8, true, 0, { 13, 43, 50, 50 }, { 13, 43, 50, 50 } },
        { 0, 1, 8, false, 0, { 13, 43, 50, 50 }, { 13, 43, 50, 50 } },
        // a negative coordinate ends at 0
        { 1, 0, 8, false, 0, { -13, -3, 40, 40 }, { 0, 0, 40, 40 } },
    };
    for (const SnapCase& c : cases) {
        Settings::Grid = c.grid;
        Settings::GridSort = c.gridSort;
        Settings::GridSize = c.gridSize;
        CMemo rec = Record(c.before.x(), c.before.y(), c.before.width(), c.before.height());
        rec.m_autoSize = c.autoSize;
        CMemoWnd* w = Make(rec);
        w->ApplyPlacement(c.arranging);
        const QRect stored(w->m_memo.m_pos.x, w->m_memo.m_pos.y, w->m_memo.m_size.cx, w->m_memo.m_size.cy);
        EXPECT_EQ(stored, c.after) << "from " << c.before.x() << "," << c.before.y();
        EXPECT_EQ(w->geometry(), c.after);
    }
}

TEST_F(MemoWndTest, AutoSizedNoteKeepsItsMeasuredSizeUnderSnapping)
{
    CMemo rec = Record(13, 13, 200, 200);
    rec.m_text = "abc";
    rec.m_autoSize = 1;
    CMemoWnd* w = Make(rec);
    const QSize measured = w->size();
    w->ApplyPlacement(false);
    EXPECT_EQ(w->pos(), QPoint(16, 16));
    EXPECT_EQ(w->size(), measured);
}

TEST_F(MemoWndTest, KeepOnScreenPushesTheNoteBack)
{
    const QRect d = Screen();
    struct Case {
        QRect before;
        QPoint after;
    } cases[] = {
        { { d.right() - 50, 20, 100, 80 }, { d.right() + 1 - 100, 20 } },
        { { 30, d.bottom() - 10, 100, 80 }, { 30, d.bottom() + 1 - 80 } },
        { { -40, 30, 100, 80 }, { 0, 30 } },
        { { 30, -5, 100, 80 }, { 30, 0 } },
        { { d.right() - 10, d.bottom() - 10, 100, 80 }, { d.right() + 1 - 100, d.bottom() + 1 - 80 } },
        { { 50, 60, d.width() + 40, d.height() + 30 }, { 0, 0 } },
        { { 30, 40, 100, 80 }, { 30, 40 } },
    };
    for (const Case& c : cases) {
        CMemoWnd* w = Make(c.before.x(), c.before.y(), c.before.width(), c.before.height());
        w->KeepOnScreen();
        EXPECT_EQ(w->pos(), c.after);
        EXPECT_EQ((QPoint { w->m_memo.m_pos.x, w->m_memo.m_pos.y }), c.after);
        EXPECT_EQ(w->size(), c.before.size());
    }
}

TEST(ScreenPlace, ANoteOffEveryScreenIsShownOnTheNearest)
{
    // A large screen and a smaller one to its right, with a gap below the smaller one.
    const QList<QRect> screens = { { 0, 0, 1280, 1024 }, { 1280, 0, 1024, 768 } };
    const struct {
        QRect note;
        QPoint shown;
    } cases[] = {
        { { 100, 120, 160, 88 }, { 100, 120 } },
        { { 1250, 100, 100, 80 }, { 1250, 100 } }, // across both screens
        { { 5000, 3000, 160, 88 }, { 2144, 680 } }, // the right screen is nearer
        { { 1257, 900, 100, 80 }, { 1180, 900 } }, // 23 pixels on a screen are too few
        { { 1256, 900, 100, 80 }, { 1256, 900 } }, // 24 are enough
        { { 1400, 900, 100, 80 }, { 1180, 900 } }, // in the gap
        { { -200, -200, 100, 80 }, { 0, 0 } },
        { { 1270, 1014, 15, 15 }, { 1265, 1009 } }, // a small note must lie wholly on a screen
        { { 1265, 1009, 15, 15 }, { 1265, 1009 } },
        { { -3000, 100, 1500, 1200 }, { 0, 0 } }, // larger than the screen: its top left corner on it
    };
    for (const auto& c : cases)
        EXPECT_EQ(VisiblePlace(c.note, screens), c.shown) << c.note.x() << "," << c.note.y();
    EXPECT_EQ(VisiblePlace({ 5000, 3000, 10, 10 }, {}), QPoint(5000, 3000));
}

TEST_F(MemoWndTest, StrandedNoteIsShownOnTheScreenWithItsRecordUnchanged)
{
    const QRect d = QGuiApplication::primaryScreen()->geometry();
    CMemoWnd* w = Make(d.right() + 500, d.bottom() + 500, 100, 80);
    EXPECT_EQ(w->pos(), QPoint(d.right() + 1 - 100, d.bottom() + 1 - 80));
    EXPECT_EQ((QPoint { w->m_memo.m_pos.x, w->m_memo.m_pos.y }), QPoint(d.right() + 500, d.bottom() + 500));
    EXPECT_EQ(g_model.bModified, 0);
    QTest::qWait(400); // a move from outside would be stored by now
    EXPECT_EQ(w->m_memo.m_pos.x, d.right() + 500);
}

TEST(ScreenPlace, StrandedNotesCascadeSoNoneCoversAnother)
{
    const QList<QRect> screens = { { 0, 0, 1024, 768 } };
    const QRect far(5000, 3000, 160, 88);
    const QPoint first = CascadedPlace(far, screens, {}, 16);
    EXPECT_EQ(first, QPoint(864, 680));
    const QPoint second = CascadedPlace(far, screens, { { first, far.size() } }, 16);
    EXPECT_EQ(second, QPoint(848, 664));
    EXPECT_EQ(
        CascadedPlace(far, screens, { { first, far.size() }, { second, far.size() } }, 16), QPoint(832, 648));
    // A small note whose place lies inside a larger one steps out of it.
    const QPoint small = CascadedPlace({ 5000, 3000, 40, 30 }, screens, { { 724, 568, 300, 200 } }, 16);
    EXPECT_FALSE(QRect(724, 568, 300, 200).contains(QRect(small, QSize(40, 30))))
        << small.x() << "," << small.y();
    // Top left: the cascade runs down and to the right, staying on the screen.
    EXPECT_EQ(CascadedPlace({ -900, -900, 160, 88 }, screens, { { 0, 0, 160, 88 } }, 16), QPoint(16, 16));
    // A note on a screen keeps its place even where a stranded one lies.
    EXPECT_EQ(CascadedPlace({ 864, 680, 160, 88 }, screens, { { 864, 680, 160, 88 } }, 16), QPoint(864, 680));
    // No room to step: it ends on the screen all the same.
    EXPECT_EQ(CascadedPlace({ 5000, 3000, 1024, 768 }, screens, { { 0, 0, 1024, 768 } }, 16), QPoint(0, 0));
}

TEST_F(MemoWndTest, StrandedNotesAfterAScreenChangeCascade)
{
    const QRect d = QGuiApplication::primaryScreen()->geometry();
    std::vector<CMemoWnd*> notes;
    for (int i = 0; i < 3; ++i) {
        notes.push_back(Make(d.right() + 500 + i, d.bottom() + 500, 100, 80));
        notes.back()->show();
    }
    CMemoWnd::PlaceAllOnScreens();
    for (size_t i = 0; i < notes.size(); ++i)
        for (size_t j = i + 1; j < notes.size(); ++j)
            EXPECT_FALSE(notes[i]->geometry().contains(notes[j]->geometry())) << i << " covers " << j;
    for (CMemoWnd* w : notes) {
        EXPECT_TRUE(d.contains(w->geometry()));
        EXPECT_EQ(w->m_memo.m_pos.y, d.bottom() + 500);
    }
}

TEST_F(MemoWndTest, StrandedAutoSizedNoteKeepsItsStoredPlace)
{
    const QRect d = QGuiApplication::primaryScreen()->geometry();
    const QPoint home(d.right() + 400, d.bottom() + 300);
    CMemo rec = Record(home.x(), home.y(), 100, 80);
    rec.m_text = "abc";
    rec.m_autoSize = 1;
    CMemoWnd* w = Make(rec);
    const auto stored = [w] { return QPoint(w->m_memo.m_pos.x, w->m_memo.m_pos.y); };
    EXPECT_EQ(stored(), home);
    EXPECT_TRUE(d.contains(w->geometry()));
    // A text refresh that changes the size, then the edit window's save.
    w->m_memo.m_text = "a longer line of text";
    w->AutoSize();
    EXPECT_EQ(stored(), home);
    EXPECT_TRUE(d.contains(w->geometry()));
    CMemo edited;
    edited.Copy(w->m_memo);
    edited.m_text = "edited";
    w->ApplyMemo(&edited);
    EXPECT_EQ(stored(), home);
    EXPECT_TRUE(d.contains(w->geometry()));
    // On a screen, a note grown past the edge is still pushed back and stored there.
    CMemo edge = Record(d.right() - 29, 40, 100, 80);
    edge.m_text = "abcdefghijkl";
    edge.m_autoSize = 1;
    CMemoWnd* e = Make(edge);
    EXPECT_EQ(e->m_memo.m_pos.x, d.right() + 1 - e->width());
}

TEST_F(MemoWndTest, AutoSizeFitsTheUnwrappedTextExactly)
{
    CMemo rec = Record(40, 50, 30, 30);
    rec.m_text = "short\r\na much longer line\twith a tab\r\nend";
    rec.m_spacing = { 3, 2 };
    CMemoWnd* w = Make(rec);
    w->AutoSize();

    const QFontMetrics fm(w->TextCtrl()->font());
    const QRect text = fm.boundingRect(
        QRect(), CMemoText::kMeasureFlags, QStringLiteral("short\na much longer line\twith a tab\nend"));
    EXPECT_EQ(w->width(), text.width() + 2 * (3 + 4) + 2);
    EXPECT_EQ(w->height(), text.height() + 2 * (2 + 4) + 2);
    EXPECT_EQ((QSize { w->m_memo.m_size.cx, w->m_memo.m_size.cy }), w->size());
    EXPECT_EQ(w->pos(), QPoint(40, 50));
    // Three lines, not wrapped: the longest line sets the width.
    EXPECT_GT(text.height(), 2 * fm.height());
    EXPECT_GT(text.width(), fm.horizontalAdvance(QStringLiteral("a much longer line")));
    // The text control sits at the spacing inside the 5-pixel band and is as large as the text.
    EXPECT_EQ(w->TextCtrl()->mapTo(w, QPoint(0, 0)), QPoint(5 + 3, 5 + 2));
    EXPECT_EQ(w->TextCtrl()->size(), text.size());
}

// Sizes the program computes or copies in are ones a window can have; a stored size that is
// only read and written back stays as it was.
TEST_F(MemoWndTest, ComputedAndCopiedSizesAreClampedStoredOnesKept)
{
    const QSize screen = QGuiApplication::primaryScreen()->virtualGeometry().size();
    struct Case {
        const char* name;
        CPoint spacing;
        const char* text;
        QSize expected; // -1: the screen's side
    };
    const Case cases[] = {
        { "negative spacing", { -1000, -1000 }, "x", { 15, 15 } },
        { "spacing past the screen", { 1 << 20, 1 << 20 }, "x", { -1, -1 } },
        { "mixed", { -1000, 1 << 20 }, "x", { 15, -1 } },
    };
    for (const Case& c : cases) {
        CMemo rec = Record(0, 0, 30, 30);
        rec.m_text = c.text;
        rec.m_spacing = c.spacing;
        CMemoWnd* w = Make(rec);
        w->AutoSize();
        const QSize expected(c.expected.width() < 0 ? screen.width() : c.expected.width(),
            c.expected.height() < 0 ? screen.height() : c.expected.height());
        EXPECT_EQ((QSize { w->m_memo.m_size.cx, w->m_memo.m_size.cy }), expected) << c.name;
    }

    EXPECT_EQ(CMemoWnd::ClampToScreen({ 2147483647, -2147483647 - 1 }), (CSize { screen.width(), 15 }));
    EXPECT_EQ(CMemoWnd::ClampToScreen({ 200, 150 }), (CSize { 200, 150 }));

    // Loaded as stored, not auto-sized: the record keeps its values for the next save.
    CMemo stored = Record(0, 0, 30, 30);
    stored.m_autoSize = 0;
    stored.m_size = { 2147483647, -5 };
    EXPECT_EQ(Make(stored)->m_memo.m_size, (CSize { 2147483647, -5 }));
}

TEST_F(MemoWndTest, TextRectFollowsTheSpacing)
{
    CMemo rec = Record(10, 10, 110, 90);
    rec.m_spacing = { 4, -3 };
    CMemoWnd* w = Make(rec);
    EXPECT_EQ(w->ClientRect(), QRect(5, 5, 100, 80));
    EXPECT_EQ(w->GetTextRect(), QRect(4, -3, 92, 86));
    EXPECT_EQ(w->TextCtrl()->geometry(), QRect(4, -3, 92, 86));
}

TEST_F(MemoWndTest, DraggingTheBodyMovesAndSnaps)
{
    Settings::Grid = 1;
    Settings::GridSize = 8;
    CMemoWnd* w = Make(40, 40, 80, 64);
    Drag(w, { 80, 70 }, { 101, 83 }); // by (21, 13)
    EXPECT_EQ(w->geometry(), QRect(64, 56, 80, 64));
    EXPECT_EQ(w->m_memo.m_pos, (CPoint { 64, 56 }));
    EXPECT_EQ(g_model.bModified, 1);
}

TEST_F(MemoWndTest, AClickWithoutMovementIsNoGesture)
{
    CMemoWnd* w = Make(41, 43, 80, 64);
    Drag(w, { 80, 70 }, { 81, 70 });
    EXPECT_EQ(w->geometry(), QRect(41, 43, 80, 64));
    EXPECT_EQ(g_model.bModified, 0);
}

TEST_F(MemoWndTest, LockedNoteDoesNotMoveButResizesFromTheBand)
{
    Settings::Grid = 0;
    CMemo rec = Record(40, 40, 80, 64);
    rec.m_locked = 1;
    CMemoWnd* w = Make(rec);
    Drag(w, { 80, 70 }, { 120, 100 });
    EXPECT_EQ(w->geometry(), QRect(40, 40, 80, 64));

    // Left edge, middle height: the left edge moves, the right edge stays.
    Drag(w, { 42, 72 }, { 30, 72 });
    EXPECT_EQ(w->geometry(), QRect(28, 40, 92, 64));
    EXPECT_EQ(w->m_memo.m_size, (CSize { 92, 64 }));
    // Bottom-right corner.
    Drag(w, { 28 + 91, 40 + 63 }, { 28 + 101, 40 + 73 });
    EXPECT_EQ(w->geometry(), QRect(28, 40, 102, 74));
    // Top edge.
    Drag(w, { 70, 41 }, { 70, 51 });
    EXPECT_EQ(w->geometry(), QRect(28, 50, 102, 64));
}

TEST_F(MemoWndTest, ResizingStopsAtFifteenPixels)
{
    Settings::Grid = 0;
    CMemoWnd* w = Make(100, 100, 80, 64);
    Drag(w, { 100 + 79, 100 + 63 }, { 0, 0 }); // bottom-right corner far up and left
    EXPECT_EQ(w->geometry(), QRect(100, 100, 15, 15));
    Drag(w, { 100, 100 }, { 300, 300 }); // top-left corner far down and right
    EXPECT_EQ(w->geometry(), QRect(100, 100, 15, 15));
    QCoreApplication::processEvents(); // the window's own minimum comes once it is mapped
    EXPECT_EQ(w->minimumSize(), QSize(15, 15));
}

TEST_F(MemoWndTest, ManualResizeOfAnAutoSizedNoteIsUndone)
{
    Settings::Grid = 0;
    CMemo rec = Record(100, 100, 30, 30);
    rec.m_text = "abc";
    rec.m_autoSize = 1;
    CMemoWnd* w = Make(rec);
    const QSize fitted = w->size();
    Drag(w, { 100 + fitted.width() - 1, 110 }, { 100 + fitted.width() + 50, 110 });
    EXPECT_EQ(w->size(), fitted);
}

TEST_F(MemoWndTest, NoteEntersAndLeavesTheList)
{
    CMemo secret = Record(10, 10, 50, 50);
    secret.m_secret = 1;
    CMemoWnd* hiddenSecret = Make(secret);
    CMemoWnd* plain = Make(70, 10, 50, 50);
    CMemo locked = Record(130, 10, 50, 50);
    locked.m_locked = 1;
    Make(locked);
    CMemoWnd* hidden = Make(190, 10, 50, 50);
    hidden->OnCommand(32790);

    ASSERT_EQ(g_model.memoList.GetCount(), 4u);
    EXPECT_EQ(*g_model.memoList.begin(), &hiddenSecret->m_memo);
    EXPECT_EQ(WindowOf(&hiddenSecret->m_memo), hiddenSecret);
    EXPECT_FALSE(hiddenSecret->isVisible());
    EXPECT_TRUE(plain->isVisible());
    EXPECT_EQ(hiddenSecret->windowTitle(), QStringLiteral("Fusenpad"));

    struct {
        int hidden, secret, locked, count;
    } counts[] = {
        { -1, -1, -1, 4 },
        { 0, -1, 0, 1 },
        { 1, -1, -1, 2 },
        { 1, 1, -1, 1 },
        { 1, 0, -1, 1 },
        { 0, -1, 1, 1 },
    };
    for (const auto& c : counts)
        EXPECT_EQ(g_model.memoList.CountMemos(c.hidden, c.secret, c.locked), c.count)
            << c.hidden << " " << c.secret << " " << c.locked;

    plain->DestroyMemo(); // leaves the list at once, the object goes later
    EXPECT_EQ(g_model.memoList.GetCount(), 3u);
    EXPECT_EQ(g_model.memoList.CountMemos(0, -1, 0), 0);
    QPointer<CMemoWnd> guard(plain);
    std::erase(m_windows, plain);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(g_model.memoList.GetCount(), 3u);
}

TEST_F(MemoWndTest, ARecordKnowsItsWindowOnlyWhileTheWindowLives)
{
    CMemoWnd* window = Make(10, 10, 50, 50);
    const CMemo* record = &window->m_memo;
    CMemo copy;
    copy.Copy(*record);
    EXPECT_EQ(WindowOf(record), window);
    EXPECT_EQ(WindowOf(&copy), nullptr) << "a copy of the record is no note of its own";

    window->ApplyMemo(&copy);
    EXPECT_EQ(WindowOf(record), window);

    std::erase(m_windows, window);
    delete window;
    EXPECT_EQ(WindowOf(record), nullptr);
    EXPECT_EQ(g_model.memoList.CountMemos(-1, -1, -1), 0);
}
