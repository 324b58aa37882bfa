// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <vector>

class ICommandTarget;
class QAction;
class QMenu;
class QWidget;

// One row of a menu table: a command (id > 0), a separator (id 0, no text, no children)
// or a popup (text and children).
struct MenuEntry {
    int id = 0;
    const char* text = nullptr; // UTF-8, translated in the context "Menu"; "\t" separates the shortcut text
    std::vector<MenuEntry> children;
};

// Builds the menu; every command is a QAction whose data() is its id.
void FillMenu(QMenu* menu, const std::vector<MenuEntry>& entries);
// The action carrying the id, searched through sub-menus; nullptr when absent.
QAction* FindMenuAction(QMenu* menu, int id);
// A check item as the classic menus show it: the mark when checked, nothing at all otherwise
// (a checkable action would show an empty box).
void SetMenuCheck(QAction* action, bool checked);

// Sets each command's enabled and check state from the window; sub-menus are left to their
// own opening. A debug build stops at a command the window does not handle.
void UpdateMenuCommands(const QList<QAction*>& actions, const ICommandTarget& target);
void UpdateMenuCommands(QMenu* menu, const ICommandTarget& target);
// Updates the menu and each of its sub-menus as it opens.
void UpdateMenuCommandsOnShow(QMenu* menu, const ICommandTarget& target);
