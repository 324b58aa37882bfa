// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditPrompts.h"

#include <QCoreApplication>
#include <map>

#include "resource.h"

// Maps a command or control id to one text that serves two purposes: the part before the first
// line feed is the status prompt, the part after it the tooltip. EditStatusPrompt and EditToolTip
// fetch the text here and cut out their half. An unknown id gives an empty string, which passes
// through both as empty.
QString EditPromptText(int id)
{
    static const std::map<int, const char*> table = {
        { ID_HELP_CONTENTS, QT_TRANSLATE_NOOP("EditPrompts", "ﾍﾙﾌﾟ ﾄﾋﾟｯｸの一覧\nﾍﾙﾌﾟ ｲﾝﾃﾞｯｸｽ") },
        { ID_HELP_EDIT, QT_TRANSLATE_NOOP("EditPrompts", "編集画面の使い方のﾍﾙﾌﾟ") },
        { ID_EDIT_QUIT, QT_TRANSLATE_NOOP("EditPrompts", "作業中のﾃﾞｰﾀを破棄してｳｲﾝﾄﾞｳを閉じる\n中断") },
        { ID_EDIT_SAVE, QT_TRANSLATE_NOOP("EditPrompts", "作業中のﾃﾞｰﾀを保存してｳｲﾝﾄﾞｳを閉じる\n保存") },
        { ID_EDIT_CONTINUE, QT_TRANSLATE_NOOP("EditPrompts", "作業中のﾃﾞｰﾀを保存して次のﾒﾓを作成\n連続作成") },
        { ID_ALARM, QT_TRANSLATE_NOOP("EditPrompts", "指定日時にｱﾗｰﾑを鳴らす") },
        { ID_VIEW_MAINBAR, QT_TRANSLATE_NOOP("EditPrompts", "ﾒｲﾝﾂｰﾙﾊﾞｰの表示/非表示\nﾒｲﾝﾂｰﾙﾊﾞｰ ｵﾝ/ｵﾌ") },
        { ID_VIEW_EDITBAR, QT_TRANSLATE_NOOP("EditPrompts", "編集ﾂｰﾙﾊﾞｰの表示/非表示\n編集ﾂｰﾙﾊﾞｰ ｵﾝ/ｵﾌ") },
        { ID_VIEW_ALARMBAR, QT_TRANSLATE_NOOP("EditPrompts", "ｱﾗｰﾑ設定ﾂｰﾙﾊﾞｰの表示/非表示\nｱﾗｰﾑ設定ﾂｰﾙﾊﾞｰ ｵﾝ/ｵﾌ") },
        { ID_VIEW_INPUTBAR, QT_TRANSLATE_NOOP("EditPrompts", "入力支援ﾂｰﾙﾊﾞｰの表示/非表示\n入力支援ﾂｰﾙﾊﾞｰ ｵﾝ/ｵﾌ") },
        { ID_STYLE_EDIT, QT_TRANSLATE_NOOP("EditPrompts", "ｽﾀｲﾙ内容の変更，削除\nｽﾀｲﾙ編集") },
        { ID_EDIT_CLEAR, QT_TRANSLATE_NOOP("EditPrompts", "選択範囲を削除\n削除") },
        { ID_EDIT_COPY, QT_TRANSLATE_NOOP("EditPrompts", "選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存\nｺﾋﾟ-") },
        { ID_EDIT_CUT, QT_TRANSLATE_NOOP("EditPrompts", "選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存\n切り取り") },
        { ID_EDIT_PASTE, QT_TRANSLATE_NOOP("EditPrompts", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け\n貼り付け") },
        { ID_EDIT_SELECT_ALL, QT_TRANSLATE_NOOP("EditPrompts", "文章全体を選択\nすべて選択") },
        { ID_EDIT_UNDO, QT_TRANSLATE_NOOP("EditPrompts", "直前に行った動作を元に戻す\n元に戻す") },
        { ID_APP_ABOUT, QT_TRANSLATE_NOOP("EditPrompts", "ﾌﾟﾛｸﾞﾗﾑのﾊﾞｰｼﾞｮﾝ情報、著作権の表示\nﾊﾞｰｼﾞｮﾝ情報") },
        { ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("EditPrompts", "ｽﾃｰﾀｽﾊﾞｰの表示/非表示\nｽﾃｰﾀｽﾊﾞｰ ｵﾝ/ｵﾌ") },
        { IDC_STYLE_COMBO, QT_TRANSLATE_NOOP("EditPrompts", "ﾒﾓに反映するｽﾀｲﾙを選択\nｽﾀｲﾙ") },
        { IDC_SCHEDULE, QT_TRANSLATE_NOOP("EditPrompts", "ｼｰｸﾚｯﾄﾒﾓ表示またはｱﾗｰﾑ日時を設定\nyyyy/mm/dd hh:mm") },
    };
    auto it = table.find(id);
    // Translated at each call, as the table holds source strings. The context has to match the one
    // in the table, and a translation has to keep the line feed or the tooltip is lost.
    return it == table.end() ? QString() : QCoreApplication::translate("EditPrompts", it->second);
}

QString StatusPromptPart(const QString& text)
{
    // Text without a line feed comes back whole.
    return text.section(QLatin1Char('\n'), 0, 0);
}

QString ToolTipPart(const QString& text)
{
    const qsizetype nl = text.indexOf(QLatin1Char('\n'));
    // ID_ALARM has no line feed, so it has a prompt but no tooltip. Only the first line feed
    // splits; later ones would stay in the tooltip.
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
    // Belongs to no id, so it stands outside the table and is not split.
    return QCoreApplication::translate("EditPrompts", "ﾍﾙﾌﾟを表示するには [F1] を押してください");
}
