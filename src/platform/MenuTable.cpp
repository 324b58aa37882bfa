// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuTable.h"

#include "ICommandTarget.h"

#include <QCoreApplication>
#include <QMenu>
#include <QtGlobal>

// Turns nested tables of entries into a QMenu tree and keeps its actions in step with a command
// target. A row with children becomes a popup, filled by recursion, even if its id is 0; id 0
// alone is a separator. The id stored in each command's data() is what the search and the update
// functions read back later.
void FillMenu(QMenu* menu, const std::vector<MenuEntry>& entries)
{
    for (const MenuEntry& e : entries) {
        if (!e.children.empty()) {
            QMenu* sub = menu->addMenu(QCoreApplication::translate("Menu", e.text));
            FillMenu(sub, e.children);
        } else if (e.id == 0) {
            menu->addSeparator();
        } else {
            QAction* a = menu->addAction(QCoreApplication::translate("Menu", e.text));
            a->setData(e.id);
        }
    }
}

QAction* FindMenuAction(QMenu* menu, int id)
{
    for (QAction* a : menu->actions()) {
        // A popup's own action is never compared with the id, only what lies under it.
        if (a->menu()) {
            if (QAction* found = FindMenuAction(a->menu(), id))
                return found;
        } else if (!a->isSeparator() && a->data().toInt() == id) {
            return a;
        }
    }
    return nullptr;
}

void SetMenuCheck(QAction* action, bool checked)
{
    // Checkable comes first, since an action that is not checkable cannot be checked.
    action->setCheckable(checked);
    action->setChecked(checked);
}

void UpdateMenuCommands(const QList<QAction*>& actions, const ICommandTarget& target)
{
    for (QAction* a : actions) {
        if (a->menu() || a->isSeparator())
            continue;
        const int id = a->data().toInt();
        Q_ASSERT_X(
            target.HasCommand(id), "UpdateMenuCommands", "a menu command its window does not handle");
        a->setEnabled(target.IsCommandEnabled(id));
        SetMenuCheck(a, target.IsCommandChecked(id));
    }
}

void UpdateMenuCommands(QMenu* menu, const ICommandTarget& target)
{
    UpdateMenuCommands(menu->actions(), target);
}

void UpdateMenuCommandsOnShow(QMenu* menu, const ICommandTarget& target)
{
    // The search is recursive but sees only popups that exist now, so the menu must be filled
    // first. The target is held by reference and must outlive these popups.
    QList<QMenu*> popups = menu->findChildren<QMenu*>();
    popups.prepend(menu);
    for (QMenu* popup : popups)
        QObject::connect(
            popup, &QMenu::aboutToShow, popup, [popup, &target] { UpdateMenuCommands(popup, target); });
}
