// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenu>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "edit/CEditFrame.h"
#include "edit/EditMenu.h"
#include "main/TrayMenu.h"
#include "main_fixture.h"
#include "memo/CMemoWnd.h"
#include "memo/MemoMenu.h"
#include "platform/ICommandTarget.h"
#include "platform/MenuTable.h"
#include "resource.h"

namespace {

// Checks that the menus and the windows behind them agree on the commands. One test flattens each
// menu table into a list of ids, children before their parent and entries with id 0 left out, and
// asks the window whether it knows them. The other builds a real note menu, lets its popups
// announce that they are about to show, and compares each item with what the note window answers.
void CollectIds(const std::vector<MenuEntry>& entries, std::vector<int>& ids)
{
    for (const MenuEntry& e : entries) {
        CollectIds(e.children, ids);
        if (e.id)
            ids.push_back(e.id);
    }
}

// Every command of the table is one the window handles; an id nobody handles is not.
void ExpectTableHandled(const char* name, const std::vector<MenuEntry>& table, const ICommandTarget& target)
{
    std::vector<int> ids;
    CollectIds(table, ids);
    // An empty list would let the loop below pass without having checked anything.
    ASSERT_FALSE(ids.empty()) << name;
    for (int id : ids)
        EXPECT_TRUE(target.HasCommand(id))
            << name << " menu offers " << id << ", which its window does not handle";
    // Two ids outside the tables make sure that HasCommand does not simply say yes to everything.
    EXPECT_FALSE(target.HasCommand(0)) << name;
    EXPECT_FALSE(target.HasCommand(ID_MEMO_SEARCH + 1000)) << name;
}

} // namespace

using CommandTargetTest = MainFrameFixture;

TEST_F(CommandTargetTest, EveryMenuCommandIsHandledByItsWindow)
{
    CMemo record = TestRecord(40, 40, 160, 100);
    auto* note = new CMemoWnd(&record);
    auto editor = std::make_unique<CEditFrame>(&record);

    ExpectTableHandled("note", MemoMenuTable(), *note);
    ExpectTableHandled("edit", EditMenuTable(), *editor);
    ExpectTableHandled("tray", TrayMenuTable(), *m_frame);
}

// The menus show what the window answers, in every popup, sub-menus included.
TEST_F(CommandTargetTest, OpeningAMenuShowsTheWindowsAnswers)
{
    CMemo record = TestRecord(40, 40, 160, 100);
    record.m_locked = 1;
    record.m_zOrder = 2;
    auto* note = new CMemoWnd(&record);
    std::unique_ptr<QMenu> menu(CreateMemoMenu(nullptr));
    UpdateMenuCommandsOnShow(menu.get(), *note);
    std::vector<QMenu*> popups { menu.get() };
    // findChildren searches all levels but does not return the menu itself, so that one is put in
    // the list first.
    for (QMenu* sub : menu->findChildren<QMenu*>())
        popups.push_back(sub);
    // The item states are brought up to date on this signal, and a popup sends it only for itself,
    // so a sub-menu needs its own.
    for (QMenu* popup : popups)
        emit popup->aboutToShow();

    int checked = 0;
    int disabled = 0;
    for (QMenu* popup : popups) {
        for (QAction* a : popup->actions()) {
            // Sub-menu titles and separators carry no command to ask about.
            if (a->menu() || a->isSeparator())
                continue;
            const int id = a->data().toInt();
            EXPECT_EQ(a->isEnabled(), note->IsCommandEnabled(id)) << id;
            EXPECT_EQ(a->isChecked(), note->IsCommandChecked(id)) << id;
            checked += a->isChecked();
            disabled += !a->isEnabled();
        }
    }
    // Locked and on the desktop; one note, so no arranging, no showing hidden ones.
    EXPECT_EQ(checked, 2);
    // At least one disabled item shows that the comparison above did not run on a menu left in its
    // initial state.
    EXPECT_GT(disabled, 0);
    EXPECT_TRUE(FindMenuAction(menu.get(), ID_MEMO_LOCK)->isChecked());
    EXPECT_FALSE(FindMenuAction(menu.get(), ID_ARRANGE_LEFT)->isEnabled());
}
