#include "MenuTable.h"

#include <QCoreApplication>
#include <QMenu>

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
    action->setCheckable(checked);
    action->setChecked(checked);
}
