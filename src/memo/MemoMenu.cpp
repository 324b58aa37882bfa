// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoMenu.h"

#include <QCoreApplication>
#include <QMenu>

#include "resource.h"

// Holds the whole note menu as nested data and builds a QMenu from it on request. Each entry has a
// command id, a text and its children: an id of 0 with a text heads a submenu, and an id of 0 with
// a null text divides groups of items. The texts stay in their source language here;
// CreateMemoMenu translates the popup's title and hands the children to FillMenu to become the
// menu's items.
const std::vector<MenuEntry>& MemoMenuTable()
{
    // Built on the first call and kept until the program ends, so callers share one table and
    // references into it stay valid. QT_TRANSLATE_NOOP only marks a text for the translation tools
    // and leaves it unchanged, which is why the table can be made once and does not depend on the
    // language in use at that moment. A new text needs the same mark and the "Menu" context, or
    // the tools will not collect it for the lookup made when a menu is built.
    static const std::vector<MenuEntry> table = {
        { 0, QT_TRANSLATE_NOOP("Menu", "ﾒﾓﾒﾆｭｰ"),
            {
                { 0, QT_TRANSLATE_NOOP("Menu", "新規作成"),
                    {
                        { ID_MEMO_NEW, QT_TRANSLATE_NOOP("Menu", "編集 ..."), {} },
                        { ID_MEMO_DUPLICATE, QT_TRANSLATE_NOOP("Menu", "複製"), {} },
                        { ID_MEMO_FROMCLIP, QT_TRANSLATE_NOOP("Menu", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞから作成"), {} },
                    } },
                { 0, QT_TRANSLATE_NOOP("Menu", "内容変更"),
                    {
                        { ID_MEMO_EDIT, QT_TRANSLATE_NOOP("Menu", "編集 ..."), {} },
                        { ID_MEMO_APPENDCLIP, QT_TRANSLATE_NOOP("Menu", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞから追加"), {} },
                    } },
                { 0, QT_TRANSLATE_NOOP("Menu", "設定変更"),
                    {
                        { ID_MEMO_FRAME, QT_TRANSLATE_NOOP("Menu", "枠 ..."), {} },
                        { ID_MEMO_COLOR, QT_TRANSLATE_NOOP("Menu", "色 ..."), {} },
                        { ID_MEMO_FONT, QT_TRANSLATE_NOOP("Menu", "ﾌｫﾝﾄ ..."), {} },
                        { ID_MEMO_SPACE, QT_TRANSLATE_NOOP("Menu", "間隔 ..."), {} },
                        { 0, nullptr, {} },
                        { ID_MEMO_SECRET, QT_TRANSLATE_NOOP("Menu", "ｼｰｸﾚｯﾄ"), {} },
                        { ID_MEMO_LOCK, QT_TRANSLATE_NOOP("Menu", "位置固定"), {} },
                        { ID_MEMO_AUTOSIZE, QT_TRANSLATE_NOOP("Menu", "ｻｲｽﾞ自動調整"), {} },
                        { 0, nullptr, {} },
                        { ID_MEMO_HIDE, QT_TRANSLATE_NOOP("Menu", "非表示"), {} },
                        { ID_MEMO_TOPMOST, QT_TRANSLATE_NOOP("Menu", "常に前面表示"), {} },
                        { ID_MEMO_DESKTOP, QT_TRANSLATE_NOOP("Menu", "ﾃﾞｽｸﾄｯﾌﾟに貼り付く"), {} },
                    } },
                { 0, QT_TRANSLATE_NOOP("Menu", "削除"),
                    {
                        { ID_MEMO_DELLOG, QT_TRANSLATE_NOOP("Menu", "ﾛｸﾞに保存"), {} },
                        { ID_MEMO_DISCARD, QT_TRANSLATE_NOOP("Menu", "廃棄"), {} },
                    } },
                { 0, QT_TRANSLATE_NOOP("Menu", "操作"),
                    {
                        { ID_MEMO_COPYCLIP, QT_TRANSLATE_NOOP("Menu", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ"), {} },
                        { ID_MEMO_ADDCLIP, QT_TRANSLATE_NOOP("Menu", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞに追加"), {} },
                        { 0, nullptr, {} },
                        { ID_MEMO_URL, QT_TRANSLATE_NOOP("Menu", "ｲﾝﾀｰﾈｯﾄに接続"), {} },
                        { 0, nullptr, {} },
                        { ID_MEMO_ADDSTYLE, QT_TRANSLATE_NOOP("Menu", "ｽﾀｲﾙに登録 ..."), {} },
                    } },
                { 0, nullptr, {} },
                { 0, QT_TRANSLATE_NOOP("Menu", "整列"),
                    {
                        { ID_ARRANGE_LEFT, QT_TRANSLATE_NOOP("Menu", "左端揃え"), {} },
                        { ID_ARRANGE_RIGHT, QT_TRANSLATE_NOOP("Menu", "右端揃え"), {} },
                    } },
                { 0, QT_TRANSLATE_NOOP("Menu", "表示"),
                    {
                        { ID_SHOW_NORMAL, QT_TRANSLATE_NOOP("Menu", "通常ﾒﾓ表示"), {} },
                        { ID_HIDE_ALL, QT_TRANSLATE_NOOP("Menu", "全ﾒﾓ非表示"), {} },
                        { ID_SHOW_SECRET, QT_TRANSLATE_NOOP("Menu", "ｼｰｸﾚｯﾄﾒﾓ表示"), {} },
                        { ID_HIDE_SECRET, QT_TRANSLATE_NOOP("Menu", "ｼｰｸﾚｯﾄﾒﾓ非表示"), {} },
                    } },
                { 0, QT_TRANSLATE_NOOP("Menu", "その他"),
                    {
                        { ID_FIX_ALL, QT_TRANSLATE_NOOP("Menu", "全ﾒﾓ位置固定"), {} },
                        { ID_UNFIX_ALL, QT_TRANSLATE_NOOP("Menu", "全ﾒﾓ位置固定解除"), {} },
                    } },
                { 0, nullptr, {} },
                { 0, QT_TRANSLATE_NOOP("Menu", "ﾍﾙﾌﾟ"),
                    {
                        { ID_HELP_CONTENTS, QT_TRANSLATE_NOOP("Menu", "目次"), {} },
                        { ID_APP_VERSION, QT_TRANSLATE_NOOP("Menu", "ﾊﾞｰｼﾞｮﾝ情報 ..."), {} },
                    } },
                { ID_OPTIONS, QT_TRANSLATE_NOOP("Menu", "ｵﾌﾟｼｮﾝ ..."), {} },
                { 0, nullptr, {} },
                { ID_APP_EXIT, QT_TRANSLATE_NOOP("Menu", "Fusenpad97の終了"), {} },
            } },
    };
    return table;
}

// Makes a new menu on each call and leaves the table unchanged. A parent that is not null deletes
// the menu along with itself, at the latest; with a null parent nothing but the caller frees it.
QMenu* CreateMemoMenu(QWidget* parent)
{
    // The outer list has exactly one entry, so front() is valid and nothing after it would be
    // used: new items belong among its children.
    const MenuEntry& popup = MemoMenuTable().front();
    // The context must match the one in the table's marks. If no translation is found, translate
    // returns the source text, so the title is not lost.
    auto* menu = new QMenu(QCoreApplication::translate("Menu", popup.text), parent);
    FillMenu(menu, popup.children);
    return menu;
}
