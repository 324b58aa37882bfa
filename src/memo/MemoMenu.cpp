#include "MemoMenu.h"

#include <QMenu>

#include "resource.h"

const std::vector<MenuEntry>& MemoMenuTable()
{
    static const std::vector<MenuEntry> table = {
        { 0, "ﾒﾓﾒﾆｭｰ",
            {
                { 0, "新規作成",
                    {
                        { ID_MEMO_NEW, "編集 ...", {} },
                        { ID_MEMO_DUPLICATE, "複製", {} },
                        { ID_MEMO_FROMCLIP, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞから作成", {} },
                    } },
                { 0, "内容変更",
                    {
                        { ID_MEMO_EDIT, "編集 ...", {} },
                        { ID_MEMO_APPENDCLIP, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞから追加", {} },
                    } },
                { 0, "設定変更",
                    {
                        { ID_MEMO_FRAME, "枠 ...", {} },
                        { ID_MEMO_COLOR, "色 ...", {} },
                        { ID_MEMO_FONT, "ﾌｫﾝﾄ ...", {} },
                        { ID_MEMO_SPACE, "間隔 ...", {} },
                        { 0, nullptr, {} },
                        { ID_MEMO_SECRET, "ｼｰｸﾚｯﾄ", {} },
                        { ID_MEMO_LOCK, "位置固定", {} },
                        { ID_MEMO_AUTOSIZE, "ｻｲｽﾞ自動調整", {} },
                        { 0, nullptr, {} },
                        { ID_MEMO_HIDE, "非表示", {} },
                        { ID_MEMO_TOPMOST, "常に前面表示", {} },
                        { ID_MEMO_DESKTOP, "ﾃﾞｽｸﾄｯﾌﾟに貼り付く", {} },
                    } },
                { 0, "削除",
                    {
                        { ID_MEMO_DELLOG, "ﾛｸﾞに保存", {} },
                        { ID_MEMO_DISCARD, "廃棄", {} },
                    } },
                { 0, "操作",
                    {
                        { ID_MEMO_COPYCLIP, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ", {} },
                        { ID_MEMO_ADDCLIP, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞに追加", {} },
                        { 0, nullptr, {} },
                        { ID_MEMO_URL, "ｲﾝﾀｰﾈｯﾄに接続", {} },
                        { 0, nullptr, {} },
                        { ID_MEMO_ADDSTYLE, "ｽﾀｲﾙに登録 ...", {} },
                    } },
                { 0, nullptr, {} },
                { 0, "整列",
                    {
                        { ID_ARRANGE_LEFT, "左端揃え", {} },
                        { ID_ARRANGE_RIGHT, "右端揃え", {} },
                    } },
                { 0, "表示",
                    {
                        { ID_SHOW_NORMAL, "通常ﾒﾓ表示", {} },
                        { ID_HIDE_ALL, "全ﾒﾓ非表示", {} },
                        { ID_SHOW_SECRET, "ｼｰｸﾚｯﾄﾒﾓ表示", {} },
                        { ID_HIDE_SECRET, "ｼｰｸﾚｯﾄﾒﾓ非表示", {} },
                    } },
                { 0, "その他",
                    {
                        { ID_FIX_ALL, "全ﾒﾓ位置固定", {} },
                        { ID_UNFIX_ALL, "全ﾒﾓ位置固定解除", {} },
                    } },
                { 0, nullptr, {} },
                { 0, "ﾍﾙﾌﾟ",
                    {
                        { ID_HELP_CONTENTS, "目次", {} },
                        { ID_APP_VERSION, "ﾊﾞｰｼﾞｮﾝ情報 ...", {} },
                    } },
                { ID_OPTIONS, "ｵﾌﾟｼｮﾝ ...", {} },
                { 0, nullptr, {} },
                { ID_APP_EXIT, "Fusenpad97の終了", {} },
            } },
    };
    return table;
}

QMenu* CreateMemoMenu(QWidget* parent)
{
    const MenuEntry& popup = MemoMenuTable().front();
    auto* menu = new QMenu(QString::fromUtf8(popup.text), parent);
    FillMenu(menu, popup.children);
    return menu;
}
