#include "EditPrompts.h"

#include <map>

#include "resource.h"

QString EditPromptText(int id)
{
    static const std::map<int, const char*> table = {
        { ID_HELP_CONTENTS, "ﾍﾙﾌﾟ ﾄﾋﾟｯｸの一覧\nﾍﾙﾌﾟ ｲﾝﾃﾞｯｸｽ" },
        { ID_HELP_EDIT, "編集画面の使い方のﾍﾙﾌﾟ" },
        { ID_EDIT_QUIT, "作業中のﾃﾞｰﾀを破棄してｳｲﾝﾄﾞｳを閉じる\n中断" },
        { ID_EDIT_SAVE, "作業中のﾃﾞｰﾀを保存してｳｲﾝﾄﾞｳを閉じる\n保存" },
        { ID_EDIT_CONTINUE, "作業中のﾃﾞｰﾀを保存して次のﾒﾓを作成\n連続作成" },
        { ID_ALARM, "指定日時にｱﾗｰﾑを鳴らす" },
        { ID_VIEW_MAINBAR, "ﾒｲﾝﾂｰﾙﾊﾞｰの表示/非表示\nﾒｲﾝﾂｰﾙﾊﾞｰ ｵﾝ/ｵﾌ" },
        { ID_VIEW_EDITBAR, "編集ﾂｰﾙﾊﾞｰの表示/非表示\n編集ﾂｰﾙﾊﾞｰ ｵﾝ/ｵﾌ" },
        { ID_VIEW_ALARMBAR, "ｱﾗｰﾑ設定ﾂｰﾙﾊﾞｰの表示/非表示\nｱﾗｰﾑ設定ﾂｰﾙﾊﾞｰ ｵﾝ/ｵﾌ" },
        { ID_VIEW_INPUTBAR, "入力支援ﾂｰﾙﾊﾞｰの表示/非表示\n入力支援ﾂｰﾙﾊﾞｰ ｵﾝ/ｵﾌ" },
        { ID_STYLE_EDIT, "ｽﾀｲﾙ内容の変更，削除\nｽﾀｲﾙ編集" },
        { ID_EDIT_CLEAR, "選択範囲を削除\n削除" },
        { ID_EDIT_COPY, "選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存\nｺﾋﾟ-" },
        { ID_EDIT_CUT, "選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存\n切り取り" },
        { ID_EDIT_PASTE, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け\n貼り付け" },
        { ID_EDIT_SELECT_ALL, "文章全体を選択\nすべて選択" },
        { ID_EDIT_UNDO, "直前に行った動作を元に戻す\n元に戻す" },
        { ID_APP_ABOUT, "ﾌﾟﾛｸﾞﾗﾑのﾊﾞｰｼﾞｮﾝ情報、著作権の表示\nﾊﾞｰｼﾞｮﾝ情報" },
        { ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽﾊﾞｰの表示/非表示\nｽﾃｰﾀｽﾊﾞｰ ｵﾝ/ｵﾌ" },
        { IDC_STYLE_COMBO, "ﾒﾓに反映するｽﾀｲﾙを選択\nｽﾀｲﾙ" },
        { IDC_SCHEDULE, "ｼｰｸﾚｯﾄﾒﾓ表示またはｱﾗｰﾑ日時を設定\nyyyy/mm/dd hh:mm" },
    };
    auto it = table.find(id);
    return it == table.end() ? QString() : QString::fromUtf8(it->second);
}

QString StatusPromptPart(const QString& text)
{
    return text.section(QLatin1Char('\n'), 0, 0);
}

QString ToolTipPart(const QString& text)
{
    const qsizetype nl = text.indexOf(QLatin1Char('\n'));
    return nl < 0 ? QString() : text.mid(nl + 1);
}

QString EditStatusPrompt(int id)
{
    return StatusPromptPart(EditPromptText(id));
}

QString EditToolTip(int id)
{
    return ToolTipPart(EditPromptText(id));
}

QString EditIdleText()
{
    return QString::fromUtf8("ﾍﾙﾌﾟを表示するには [F1] を押してください");
}
