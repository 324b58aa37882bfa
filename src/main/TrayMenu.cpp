#include "TrayMenu.h"

#include "resource.h"

const std::vector<MenuEntry>& TrayMenuTable()
{
    static const std::vector<MenuEntry> table = {
        { ID_MEMO_NEW, "新規作成 ...", {} },
        { ID_MEMO_FROMCLIP, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞから作成", {} },
        {},
        { ID_SHOW_NORMAL, "通常ﾒﾓ表示", {} },
        { ID_SHOW_SECRET, "ｼｰｸﾚｯﾄﾒﾓ表示", {} },
        { ID_MEMO_SEARCH, "ﾒﾓの検索 ...", {} },
        { ID_MEMO_RESTORE, "削除したﾒﾓを元に戻す ...", {} },
        {},
        { 0, "ﾍﾙﾌﾟ",
            {
                { ID_DEFAULT_HELP, "目次", {} },
                { ID_APP_VERSION, "ﾊﾞｰｼﾞｮﾝ情報 ...", {} },
            } },
        { ID_OPTIONS, "ｵﾌﾟｼｮﾝ ...", {} },
        {},
        { ID_APP_EXIT, "Fusenpad97の終了", {} },
    };
    return table;
}
