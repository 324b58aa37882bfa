// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditMenu.h"

#include "resource.h"

// Holds the menu and the keyboard accelerators as two static tables joined by command id, and
// finds the keys of a command. The shortcut named after the tab in a menu caption is plain text,
// separate from the accelerator rows, so changing a key means editing both tables.
const std::vector<MenuEntry>& EditMenuTable()
{
    // Rows with id 0 name no command: with a caption they hold a submenu, with nullptr they part
    // groups of entries. QT_TRANSLATE_NOOP only marks the captions, so they are stored
    // untranslated and need the context "Menu" when translated.
    static const std::vector<MenuEntry> table = {
        { 0, QT_TRANSLATE_NOOP("Menu", "ﾌｧｲﾙ(&F)"),
            {
                { ID_EDIT_SAVE, QT_TRANSLATE_NOOP("Menu", "保存(&S)\tCtrl+S"), {} },
                { ID_EDIT_CONTINUE, QT_TRANSLATE_NOOP("Menu", "連続作成(&N)\tCtrl+N"), {} },
                { ID_EDIT_QUIT, QT_TRANSLATE_NOOP("Menu", "中断(&Q)\tCtrl+Q"), {} },
            } },
        { 0, QT_TRANSLATE_NOOP("Menu", "編集(&E)"),
            {
                { ID_EDIT_UNDO, QT_TRANSLATE_NOOP("Menu", "元に戻す(&U)\tCtrl+Z"), {} },
                { 0, nullptr, {} },
                { ID_EDIT_CUT, QT_TRANSLATE_NOOP("Menu", "切り取り(&T)\tCtrl+X"), {} },
                { ID_EDIT_COPY, QT_TRANSLATE_NOOP("Menu", "ｺﾋﾟｰ(&C)\tCtrl+C"), {} },
                { ID_EDIT_PASTE, QT_TRANSLATE_NOOP("Menu", "貼り付け(&P)\tCtrl+V"), {} },
                { ID_EDIT_CLEAR, QT_TRANSLATE_NOOP("Menu", "削除(&D)\tDel"), {} },
                { 0, nullptr, {} },
                { ID_EDIT_SELECT_ALL, QT_TRANSLATE_NOOP("Menu", "すべて選択(&L)\tCtrl+A"), {} },
            } },
        { 0, QT_TRANSLATE_NOOP("Menu", "設定(&S)"),
            {
                { ID_STYLE_EDIT, QT_TRANSLATE_NOOP("Menu", "ｽﾀｲﾙ編集(&S)..."), {} },
                { ID_ALARM, QT_TRANSLATE_NOOP("Menu", "ｱﾗｰﾑ(&A)"), {} },
            } },
        { 0, QT_TRANSLATE_NOOP("Menu", "表示(&V)"),
            {
                { ID_VIEW_MAINBAR, QT_TRANSLATE_NOOP("Menu", "ﾒｲﾝﾂｰﾙﾊﾞｰ(&M)"), {} },
                { ID_VIEW_EDITBAR, QT_TRANSLATE_NOOP("Menu", "編集ﾂｰﾙﾊﾞｰ(&E)"), {} },
                { ID_VIEW_ALARMBAR, QT_TRANSLATE_NOOP("Menu", "ｱﾗｰﾑ設定ﾂｰﾙﾊﾞｰ(&A)"), {} },
                { ID_VIEW_INPUTBAR, QT_TRANSLATE_NOOP("Menu", "入力支援ﾂｰﾙﾊﾞｰ(&I)"), {} },
                { ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("Menu", "ｽﾃｰﾀｽﾊﾞｰ(&S)"), {} },
            } },
        { 0, QT_TRANSLATE_NOOP("Menu", "ﾍﾙﾌﾟ(&H)"),
            {
                { ID_HELP_CONTENTS, QT_TRANSLATE_NOOP("Menu", "目次(&C)"), {} },
                { ID_HELP_EDIT, QT_TRANSLATE_NOOP("Menu", "編集画面の説明(&T)"), {} },
                { ID_APP_ABOUT, QT_TRANSLATE_NOOP("Menu", "ﾊﾞｰｼﾞｮﾝ情報(&A)..."), {} },
            } },
    };
    return table;
}

const std::vector<AccelEntry>& EditAccelTable()
{
    // A command may have several rows, and their order decides the order of the keys EditAccelKeys
    // returns.
    static const std::vector<AccelEntry> table = {
        { Qt::CTRL | Qt::Key_A, ID_EDIT_SELECT_ALL },
        { Qt::CTRL | Qt::Key_C, ID_EDIT_COPY },
        { Qt::CTRL | Qt::Key_N, ID_EDIT_CONTINUE },
        { Qt::CTRL | Qt::Key_Q, ID_EDIT_QUIT },
        { Qt::CTRL | Qt::Key_S, ID_EDIT_SAVE },
        { Qt::CTRL | Qt::Key_V, ID_EDIT_PASTE },
        { Qt::ALT | Qt::Key_Backspace, ID_EDIT_UNDO },
        { Qt::SHIFT | Qt::Key_Delete, ID_EDIT_CUT },
        { QKeyCombination(Qt::Key_F1), ID_HELP },
        { Qt::SHIFT | Qt::Key_F1, ID_CONTEXT_HELP },
        { Qt::CTRL | Qt::Key_Insert, ID_EDIT_COPY },
        { Qt::SHIFT | Qt::Key_Insert, ID_EDIT_PASTE },
        { Qt::CTRL | Qt::Key_X, ID_EDIT_CUT },
        { Qt::CTRL | Qt::Key_Z, ID_EDIT_UNDO },
    };
    return table;
}

// Scans the whole table rather than stopping at the first match. ID_EDIT_UNDO yields Alt+Backspace
// and then Ctrl+Z, so the first key is not the one its caption names. ID_EDIT_CLEAR has no row and
// yields an empty list, although its caption shows Del.
QList<QKeySequence> EditAccelKeys(int id)
{
    QList<QKeySequence> keys;
    for (const AccelEntry& a : EditAccelTable()) {
        if (a.id == id)
            keys.append(QKeySequence(a.key));
    }
    return keys;
}
