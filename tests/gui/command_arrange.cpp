// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <vector>

#include "command_fixture.h"
#include "memo/Arrange.h"
#include "model/ModelState.h"
#include "platform/Codec.h"
#include "resource.h"

namespace {

// Runs ArrangeMemos over a table of layouts. For each case the test sets the global settings,
// makes one window per note, arranges them, and compares the stored records, the window geometry
// and the modified flag with the table. ArrangeMemos receives only the command id, so settings and
// windows reach it through shared state; that is why each case sets every option it uses and
// deletes its windows at the end.
struct Note {
    QRect rect;
    const char* text; // UTF-8
    bool locked = false;
    bool hidden = false;
};

struct ArrangeCase {
    const char* name;
    // With ID_ARRANGE_RIGHT the right edges meet: an anchor at x 100, width 120, ends at 220, so a
    // note 60 wide goes to x 160 and one 200 wide to x 20.
    int id;
    int sortCont, memoGap, grid, gridSize, gridSort;
    std::vector<Note> notes;
    std::vector<QRect> after; // same order as notes
    // Expected g_model.bModified: 0 where nothing moves, 1 where a note does.
    int modified;
};

} // namespace

TEST_F(CommandTest, ArrangeCases)
{
    // In the second case "b" is topmost at 101 and 50 high, so "c" goes to 101 + 50 + 4 = 155 and
    // "a" to 155 + 30 + 4 = 189, all at x 13.
    const ArrangeCase cases[] = {
        { "one visible unlocked note: nothing moves", ID_ARRANGE_LEFT, 0, 4, 1, 8, 0,
            { { { 50, 300, 80, 40 }, "a" }, { { 300, 10, 80, 40 }, "b", true },
                { { 200, 20, 80, 40 }, "c", false, true } },
            { { 50, 300, 80, 40 }, { 300, 10, 80, 40 }, { 200, 20, 80, 40 } }, 0 },
        { "by top under the topmost, gap 4, no snapping without GridSort", ID_ARRANGE_LEFT, 0, 4, 1, 8, 0,
            { { { 30, 300, 80, 40 }, "a" }, { { 13, 101, 90, 50 }, "b" }, { { 200, 200, 70, 30 }, "c" } },
            { { 13, 189, 80, 40 }, { 13, 101, 90, 50 }, { 13, 155, 70, 30 } }, 1 },
        { "equal keys change places: selection order is not stable", ID_ARRANGE_LEFT, 1, 4, 0, 8, 0,
            { { { 10, 10, 80, 20 }, "b" }, { { 100, 100, 80, 30 }, "b" }, { { 200, 200, 80, 40 }, "a" } },
            { { 10, 88, 80, 20 }, { 10, 54, 80, 30 }, { 10, 10, 80, 40 } }, 1 },
        { "texts compare by unsigned bytes", ID_ARRANGE_LEFT, 1, 0, 0, 8, 0,
            { { { 10, 10, 80, 20 }, "ｱ" }, { { 10, 100, 80, 30 }, "a" } },
            { { 10, 40, 80, 20 }, { 10, 10, 80, 30 } }, 1 },
        { "day counts order by their shown value", ID_ARRANGE_LEFT, 1, 0, 0, 8, 0,
            { { { 10, 10, 80, 20 }, "{2024/03/10}" }, { { 10, 100, 80, 30 }, "{2024/03/08}" } },
            { { 10, 40, 80, 20 }, { 10, 10, 80, 30 } }, 1 },
        { "right edges line up with the anchor's", ID_ARRANGE_RIGHT, 0, 4, 0, 8, 0,
            { { { 100, 50, 120, 40 }, "a" }, { { 0, 200, 60, 30 }, "b" }, { { 400, 300, 200, 20 }, "c" } },
            { { 100, 50, 120, 40 }, { 160, 94, 60, 30 }, { 20, 128, 200, 20 } }, 1 },
        { "hidden and locked notes neither move nor anchor", ID_ARRANGE_LEFT, 0, 4, 0, 8, 0,
            { { { 0, 0, 50, 50 }, "hidden", false, true }, { { 5, 5, 50, 50 }, "locked", true },
                { { 70, 200, 50, 50 }, "a" }, { { 300, 100, 60, 30 }, "b" } },
            { { 0, 0, 50, 50 }, { 5, 5, 50, 50 }, { 300, 134, 50, 50 }, { 300, 100, 60, 30 } }, 1 },
        { "GridSort without Grid: a step above the anchor, touching", ID_ARRANGE_LEFT, 0, 4, 0, 8, 1,
            { { { 40, 100, 80, 33 }, "a" }, { { 10, 150, 80, 21 }, "b" } },
            { { 40, 92, 80, 33 }, { 40, 125, 80, 21 } }, 1 },
        { "GridSort with Grid: tops go to the next line below", ID_ARRANGE_LEFT, 0, 4, 1, 8, 1,
            { { { 43, 100, 80, 33 }, "a" }, { { 10, 150, 81, 21 }, "b" } },
            { { 40, 96, 80, 32 }, { 40, 136, 80, 24 } }, 1 },
    };
    for (const ArrangeCase& c : cases) {
        Settings::SortCont = c.sortCont;
        Settings::MemoGap = c.memoGap;
        Settings::Grid = c.grid;
        Settings::GridSize = c.gridSize;
        // GridSort without Grid leaves out the gap of 4: the anchor goes from 100 to 92, and the
        // next note starts at 92 + 33 = 125.
        Settings::GridSort = c.gridSort;
        // The flag is global and would otherwise carry over from the case before.
        g_model.bModified = 0;
        std::vector<CMemoWnd*> windows;
        for (const Note& n : c.notes) {
            CMemo rec = Record(n.rect.x(), n.rect.y(), n.rect.width(), n.rect.height());
            // Order by text works on the CP932 bytes: "ｱ" is 0xB1 and comes after "a", 0x61, only
            // if bytes compare as unsigned.
            rec.m_text = ToCp932(QString::fromUtf8(n.text));
            rec.m_locked = n.locked;
            CMemoWnd* w = Make(rec);
            // Hiding is done on the finished window, while the lock travels in the record.
            if (n.hidden)
                w->hide();
            windows.push_back(w);
        }
        ArrangeMemos(c.id);
        for (std::size_t i = 0; i < windows.size(); ++i) {
            const CMemo& m = windows[i]->m_memo;
            // Record and window are checked separately, so a move that reaches only one of them
            // fails.
            EXPECT_EQ(QRect(m.m_pos.x, m.m_pos.y, m.m_size.cx, m.m_size.cy), c.after[i])
                << c.name << ", note " << i;
            EXPECT_EQ(windows[i]->geometry(), c.after[i]) << c.name << ", note " << i;
        }
        EXPECT_EQ(g_model.bModified, c.modified) << c.name;
        for (CMemoWnd* w : windows)
            delete w;
    }
}
