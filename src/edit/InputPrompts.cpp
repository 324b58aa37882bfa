// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputPrompts.h"

#include <QCoreApplication>

#include "EditPrompts.h"
#include "resource.h"

// Looks up one translated string per control id, and the two functions below cut their half from
// it. The split runs after translation, so a translation must keep the "\n". IDC_PHRASE_TEXTS has
// no case and yields an empty string.
QString InputPromptText(int id)
{
    switch (id) {
    case IDC_TIMESTAMP:
        return QCoreApplication::translate("InputPrompts", "選択位置に現在の日付及び時刻を挿入\n日時挿入");
    case IDC_PHRASE_LABELS:
        return QCoreApplication::translate("InputPrompts", "選択位置に文字列を挿入\n文字列挿入");
    case IDC_PHRASE_EDIT:
        return QCoreApplication::translate("InputPrompts", "ﾘｽﾄﾎﾞｯｸｽに表示する内容を編集\nﾘｽﾄﾎﾞｯｸｽ編集");
    // No "\n" here or in the day cell's text: the whole string is the prompt.
    case IDC_CAL_HEADER:
        return QCoreApplication::translate("InputPrompts", "日付挿入用ｶﾚﾝﾀﾞ");
    case IDC_CAL_PREV:
        return QCoreApplication::translate("InputPrompts", "先月のｶﾚﾝﾀﾞを表示\n先月");
    case IDC_CAL_NEXT:
        return QCoreApplication::translate("InputPrompts", "次月のｶﾚﾝﾀﾞを表示\n次月");
    case IDC_ADD_DAYS:
        return QCoreApplication::translate("InputPrompts", "挿入する日付文字列に残／経過日数を追加\nﾏｸﾛ文字追加");
    case IDC_DAY_CELL:
        return QCoreApplication::translate("InputPrompts", "選択位置に日付を挿入");
    default:
        return {};
    }
}

QString InputStatusPrompt(int id)
{
    return StatusPromptPart(InputPromptText(id));
}

QString InputToolTip(int id)
{
    return ToolTipPart(InputPromptText(id));
}
