// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrayMenu.h"

#include "resource.h"

// Supplies the tray menu as data, from which CTrayFallbackWnd also fills its menu; entries carry a
// command id, and the help entry has id 0 and a nested list instead.
const std::vector<MenuEntry>& TrayMenuTable()
{
    // Built on the first call and kept, so the returned reference stays valid. QT_TRANSLATE_NOOP
    // only marks the texts for translation; they are stored untranslated.
    static const std::vector<MenuEntry> table = {
        { ID_MEMO_NEW, QT_TRANSLATE_NOOP("Menu", "新規作成 ..."), {} },
        { ID_MEMO_FROMCLIP, QT_TRANSLATE_NOOP("Menu", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞから作成"), {} },
        {},
        { ID_SHOW_NORMAL, QT_TRANSLATE_NOOP("Menu", "通常ﾒﾓ表示"), {} },
        { ID_SHOW_SECRET, QT_TRANSLATE_NOOP("Menu", "ｼｰｸﾚｯﾄﾒﾓ表示"), {} },
        { ID_MEMO_SEARCH, QT_TRANSLATE_NOOP("Menu", "ﾒﾓの検索 ..."), {} },
        { ID_MEMO_RESTORE, QT_TRANSLATE_NOOP("Menu", "削除したﾒﾓを元に戻す ..."), {} },
        {},
        { 0, QT_TRANSLATE_NOOP("Menu", "ﾍﾙﾌﾟ"),
            {
                { ID_DEFAULT_HELP, QT_TRANSLATE_NOOP("Menu", "目次"), {} },
                { ID_APP_VERSION, QT_TRANSLATE_NOOP("Menu", "ﾊﾞｰｼﾞｮﾝ情報 ..."), {} },
            } },
        { ID_OPTIONS, QT_TRANSLATE_NOOP("Menu", "ｵﾌﾟｼｮﾝ ..."), {} },
        {},
        { ID_APP_EXIT, QT_TRANSLATE_NOOP("Menu", "Fusenpad97の終了"), {} },
    };
    return table;
}
