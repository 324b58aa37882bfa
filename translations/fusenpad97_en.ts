<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About Fusenpad97</translation>
    </message>
    <message>
        <source>Fusenpad97&#x3000;Ver4.1</source>
        <translation>Fusenpad97 Version 4.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>総数：%1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>通常：%1		ｼｰｸﾚｯﾄ：%2</source>
        <translation>Normal: %1		Secret: %2</translation>
    </message>
    <message>
        <source>表示：%1		非表示：%2</source>
        <translation>Shown: %1		Hidden: %2</translation>
    </message>
    <message>
        <source>固定：%1		非固定：%2</source>
        <translation>Locked: %1		Movable: %2</translation>
    </message>
    <message>
        <source>OparatingSystem：%1 %2</source>
        <translation>Operating system: %1 %2</translation>
    </message>
    <message>
        <source>ﾒﾓの数</source>
        <translation>Note counts</translation>
    </message>
</context>
<context>
    <name>CAlarmBar</name>
    <message>
        <source>ｱﾗｰﾑ</source>
        <translation>Alarm</translation>
    </message>
</context>
<context>
    <name>CCalendar</name>
    <message>
        <source>%1  %2月</source>
        <translation>%1  %3</translation>
    </message>
    <message>
        <source>%1年%2月%3日 %4曜日</source>
        <translation>%4, %2/%3/%1</translation>
    </message>
</context>
<context>
    <name>CColorDlg</name>
    <message>
        <source>色の設定</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>文字色</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>赤(&amp;R)</source>
        <translation>&amp;Red</translation>
    </message>
    <message>
        <source>緑(&amp;G)</source>
        <translation>&amp;Green</translation>
    </message>
    <message>
        <source>青(&amp;B)</source>
        <translation>&amp;Blue</translation>
    </message>
    <message>
        <source>ABCDEFG
abcdefg
0123456789</source>
        <translation>ABCDEFG
abcdefg
0123456789</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>詳細設定(&amp;C)</source>
        <translation>&amp;Custom...</translation>
    </message>
</context>
<context>
    <name>CDayCell</name>
    <message>
        <source>日</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>火</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>水</source>
        <translation>We</translation>
    </message>
    <message>
        <source>木</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>金</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>土</source>
        <translation>Sa</translation>
    </message>
</context>
<context>
    <name>CEditFrame</name>
    <message>
        <source>ｱﾗｰﾑ</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>入力支援</source>
        <translation>Input Helper</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Edit Note</translation>
    </message>
    <message>
        <source>編集 - </source>
        <translation>Edit Note - </translation>
    </message>
    <message>
        <source>ｶﾅ</source>
        <translation>KANA</translation>
    </message>
    <message>
        <source>ｱﾗｰﾑ日時が指定されていません</source>
        <translation>No date and time is set for the alarm.</translation>
    </message>
    <message>
        <source>ｱﾗｰﾑ,ｼｰｸﾚｯﾄ表示日時ｴﾗｰ
(yyyy/mm/dd hh:mm)</source>
        <translation>The alarm or secret-note time is not valid.
(yyyy/mm/dd hh:mm)</translation>
    </message>
    <message>
        <source>本文</source>
        <translation>Note text</translation>
    </message>
</context>
<context>
    <name>CFrameDlg</name>
    <message>
        <source>枠の設定</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CInputBar</name>
    <message>
        <source>残／経過日数を追加</source>
        <translation>Add day count</translation>
    </message>
    <message>
        <source>ﾀｲﾑｽﾀﾝﾌﾟ</source>
        <translation>Time Stamp</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>CMemoApp</name>
    <message>
        <source>動いている Fusenpad97 が新しいメモの依頼を受け取りませんでした。</source>
        <translation>the running Fusenpad97 did not take the request for a new note.</translation>
    </message>
    <message>
        <source>Fusenpad97 は既に動いています。この起動では何もしません。</source>
        <translation>Fusenpad97 is already running; this start does nothing.</translation>
    </message>
</context>
<context>
    <name>CMemoWnd</name>
    <message>
        <source>ｼｰｸﾚｯﾄﾒﾓ</source>
        <translation>Secret note</translation>
    </message>
    <message>
        <source>ﾒﾓ</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>COptionsSheet</name>
    <message>
        <source>ｵﾌﾟｼｮﾝ</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>共通設定</source>
        <translation>General</translation>
    </message>
    <message>
        <source>各種書式</source>
        <translation>Formats</translation>
    </message>
    <message>
        <source>ﾎｯﾄｷｰ</source>
        <translation>Hotkeys</translation>
    </message>
    <message>
        <source>時報・ｱﾗｰﾑ</source>
        <translation>Chimes and Alarms</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CPPCommon</name>
    <message>
        <source>共通設定</source>
        <translation>General</translation>
    </message>
    <message>
        <source>整列</source>
        <translation>Arrange</translation>
    </message>
    <message>
        <source>新規作成時に自動整列する</source>
        <translation>Arrange notes when one is created</translation>
    </message>
    <message>
        <source>削除時に自動整列する</source>
        <translation>Arrange notes when one is deleted</translation>
    </message>
    <message>
        <source>自動整列時に右側を揃える</source>
        <translation>Arrange along the right edge</translation>
    </message>
    <message>
        <source>内容の昇順に整列する</source>
        <translation>Arrange in the order of their text</translation>
    </message>
    <message>
        <source>ｸﾞﾘｯﾄﾞに合わせる</source>
        <translation>Arrange on the grid</translation>
    </message>
    <message>
        <source>ﾒﾓの間隔  0～10</source>
        <translation>Gap between notes  0-10</translation>
    </message>
    <message>
        <source>ﾀｽｸﾊﾞｰ</source>
        <translation>Taskbar</translation>
    </message>
    <message>
        <source>ｱｲｺﾝ左ｸﾘｯｸ機能</source>
        <translation>Left click on the icon</translation>
    </message>
    <message>
        <source>新規作成 - 編集</source>
        <translation>New note</translation>
    </message>
    <message>
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞから作成</source>
        <translation>New note from clipboard</translation>
    </message>
    <message>
        <source>全ﾒﾓの表示／非表示</source>
        <translation>Show or hide all notes</translation>
    </message>
    <message>
        <source>全ﾒﾓのｱｸﾃｨﾌﾞ化</source>
        <translation>Bring all notes to front</translation>
    </message>
    <message>
        <source>ﾀｽｸﾊﾞｰﾎﾞﾀﾝを表示する</source>
        <translation>Show a taskbar button</translation>
    </message>
    <message>
        <source>全ての仮想ﾃﾞｽｸﾄｯﾌﾟに表示する</source>
        <translation>Show on all workspaces</translation>
    </message>
    <message>
        <source>ｸﾞﾘｯﾄﾞ位置に移動</source>
        <translation>Snap notes to the grid</translation>
    </message>
    <message>
        <source>ｸﾞﾘｯﾄﾞ間隔  5～15</source>
        <translation>Grid spacing  5-15</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>編集時に漢字変換を起動する</source>
        <translation>Turn on the input method when editing</translation>
    </message>
    <message>
        <source>削除時に再確認する</source>
        <translation>Confirm before deleting</translation>
    </message>
    <message>
        <source>ログイン時に起動する</source>
        <translation>Start at login</translation>
    </message>
    <message>
        <source>削除ﾛｸﾞﾌｧｲﾙﾊﾟｽ</source>
        <translation>Deletion log file</translation>
    </message>
</context>
<context>
    <name>CPPFmt</name>
    <message>
        <source>各種書式</source>
        <translation>Formats</translation>
    </message>
    <message>
        <source>入力支援</source>
        <translation>Input Helper</translation>
    </message>
    <message>
        <source>ﾀｲﾑｽﾀﾝﾌﾟ</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>ｶﾚﾝﾀﾞ入力</source>
        <translation>Calendar date</translation>
    </message>
    <message>
        <source>残／経過日数</source>
        <translation>Days left/passed</translation>
    </message>
    <message>
        <source>残り</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>当日</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>経過</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>@の位置に日付を挿入</source>
        <translation>@ marks where the number of days goes</translation>
    </message>
</context>
<context>
    <name>CPPHotKey</name>
    <message>
        <source>ﾎｯﾄｷｰ</source>
        <translation>Hotkeys</translation>
    </message>
    <message>
        <source>動作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>新規作成 - 編集</source>
        <translation>New note</translation>
    </message>
    <message>
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞから作成</source>
        <translation>New note from clipboard</translation>
    </message>
    <message>
        <source>全ﾒﾓの表示／非表示</source>
        <translation>Show or hide all notes</translation>
    </message>
    <message>
        <source>全ﾒﾓのｱｸﾃｨﾌﾞ化</source>
        <translation>Bring all notes to front</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>［注意］
１．他のｱﾌﾟﾘｹｰｼｮﾝが動作中でも作用するため、他ｱﾌﾟﾘで使用するｷｰの組み合わせは指定しないようにして下さい。</source>
        <translation>Note:
1. Hotkeys work while other programs are in use, so do not choose key combinations that other programs use.</translation>
    </message>
    <message>
        <source>２．ｷｰの組み合わせによっては認識できないものもあります。

AltとCtrl指定時・・・無変換／Delete／10Key．
Shift指定時・・・10Key．／10Key0～9／10Key＋／10Key－</source>
        <translation>2. Some key combinations cannot be recognised.

With Alt and Ctrl: Muhenkan, Delete, keypad .
With Shift: keypad ., keypad 0-9, keypad +, keypad -</translation>
    </message>
    <message>
        <source>(未設定)</source>
        <translation>(None)</translation>
    </message>
    <message>
        <source>変換</source>
        <translation>Henkan</translation>
    </message>
    <message>
        <source>無変換</source>
        <translation>Muhenkan</translation>
    </message>
    <message>
        <source>←</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>↑</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>→</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>↓</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>－</source>
        <translation>-</translation>
    </message>
    <message>
        <source>＾</source>
        <translation>^</translation>
    </message>
    <message>
        <source>￥</source>
        <translation>Yen</translation>
    </message>
    <message>
        <source>＠</source>
        <translation>@</translation>
    </message>
    <message>
        <source>［</source>
        <translation>[</translation>
    </message>
    <message>
        <source>］</source>
        <translation>]</translation>
    </message>
    <message>
        <source>；</source>
        <translation>;</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>，</source>
        <translation>,</translation>
    </message>
    <message>
        <source>．</source>
        <translation>.</translation>
    </message>
    <message>
        <source>／</source>
        <translation>/</translation>
    </message>
    <message>
        <source>＼</source>
        <translation>\ (Ro)</translation>
    </message>
    <message>
        <source>Waylandのｾｯｼｮﾝでは、ﾎｯﾄｷｰはXのﾌﾟﾛｸﾞﾗﾑにﾌｫｰｶｽがあるときだけ働きます。</source>
        <translation>In a Wayland session, hotkeys work only while a program of the X session has the focus.</translation>
    </message>
</context>
<context>
    <name>CPPTimeSignal</name>
    <message>
        <source>時報・ｱﾗｰﾑ</source>
        <translation>Chimes and Alarms</translation>
    </message>
    <message>
        <source>毎時０分の時報</source>
        <translation>Chime on the hour</translation>
    </message>
    <message>
        <source>WAVEﾌｧｲﾙ名</source>
        <translation>Sound file</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>ﾃｽﾄ</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>時報 (指定時刻 00:00～23:59)</source>
        <translation>Chime at set times (00:00-23:59)</translation>
    </message>
    <message>
        <source>指定時刻 (HHMM,HHMM,・・・・)</source>
        <translation>Times (HHMM,HHMM,...)</translation>
    </message>
    <message>
        <source>ｱﾗｰﾑ</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>WAVEﾌｧｲﾙ (*.WAV);;ｻｳﾝﾄﾞﾌｧｲﾙ (*.wav *.oga *.ogg)</source>
        <translation>WAVE files (*.WAV);;Sound files (*.wav *.oga *.ogg)</translation>
    </message>
</context>
<context>
    <name>CSearchDlg</name>
    <message>
        <source>ﾒﾓの検索</source>
        <translation>Find Notes</translation>
    </message>
    <message>
        <source>検索する文字列</source>
        <translation>Text to find</translation>
    </message>
    <message>
        <source>見つかったﾒﾓ</source>
        <translation>Notes found</translation>
    </message>
</context>
<context>
    <name>CSpaceDlg</name>
    <message>
        <source>間隔の設定</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>枠と文字の間隔(X軸)     0～10</source>
        <translation>Space between frame and text (horizontal)  0-10</translation>
    </message>
    <message>
        <source>枠と文字の間隔(Y軸)&#x3000;-15～10</source>
        <translation>Space between frame and text (vertical)  -15-10</translation>
    </message>
    <message>
        <source>［注意］
&#x3000;ﾏｲﾅｽ値は、大きめの欧文ﾌｫﾝﾄで小文字 ( g j p q y ) 未使用のときに使用します。</source>
        <translation>Note:
  Use a negative value with a large Latin font when the text has no descenders (g j p q y).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CStyleCombo</name>
    <message>
        <source>* ﾀｲﾄﾙ未設定 *</source>
        <translation>* Untitled *</translation>
    </message>
    <message>
        <source>現在の設定</source>
        <translation>Current settings</translation>
    </message>
</context>
<context>
    <name>CStyleEditDlg</name>
    <message>
        <source>ｽﾀｲﾙ編集</source>
        <translation>Edit Styles</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>↑上移動</source>
        <translation>↑ Move up</translation>
    </message>
    <message>
        <source>↓下移動</source>
        <translation>↓ Move down</translation>
    </message>
    <message>
        <source>ﾀｲﾄﾙ</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>ﾃﾝﾌﾟﾚｰﾄ (@：ｶｰｿﾙ位置)</source>
        <translation>Template (@: cursor position)</translation>
    </message>
    <message>
        <source>ｻｲｽﾞ自動調整</source>
        <translation>Fit size to text</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CStyleRegDlg</name>
    <message>
        <source>ｽﾀｲﾙ登録</source>
        <translation>Save as Style</translation>
    </message>
    <message>
        <source>ﾀｲﾄﾙ</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>ｻｲｽﾞ自動調整</source>
        <translation>Fit size to text</translation>
    </message>
    <message>
        <source>ﾃﾞﾌｫﾙﾄのｽﾀｲﾙにする</source>
        <translation>Make it the default style</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CStyleToolBar</name>
    <message>
        <source>ﾒｲﾝ</source>
        <translation>Main</translation>
    </message>
</context>
<context>
    <name>CTrashDlg</name>
    <message>
        <source>削除したﾒﾓを元に戻す</source>
        <translation>Restore Deleted Notes</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>完全に削除</source>
        <translation>Delete for good</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>削除したﾒﾓ</source>
        <translation>Deleted notes</translation>
    </message>
</context>
<context>
    <name>CTrayFallbackWnd</name>
    <message>
        <source>ﾒﾆｭｰ(&amp;M)</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>通知領域が見つからないため、このｳｨﾝﾄﾞｳからﾒﾆｭｰを使えます。</source>
        <translation>No notification area was found, so the menu is available from this window.</translation>
    </message>
    <message>
        <source>ﾒﾆｭｰの「新規作成 ...」で最初のﾒﾓを作れます。</source>
        <translation>Make the first note with &quot;New Note...&quot; in the menu.</translation>
    </message>
</context>
<context>
    <name>CTrayPresence</name>
    <message>
        <source>読み込み中 %1 / %2</source>
        <translation>Loading %1 / %2</translation>
    </message>
    <message>
        <source>通知領域のｱｲｺﾝで動いています (左ｸﾘｯｸで新しいﾒﾓ、右ｸﾘｯｸでﾒﾆｭｰ)。</source>
        <translation>running; its icon is in the notification area (left click: a new note, right click: the menu).</translation>
    </message>
    <message>
        <source>通知領域がないため、ｳｨﾝﾄﾞｳ「Fusenpad97」で動いています。</source>
        <translation>running in the window &quot;Fusenpad97&quot; (no notification area found).</translation>
    </message>
    <message>
        <source>左ｸﾘｯｸで新しいﾒﾓを作成、右ｸﾘｯｸでﾒﾆｭｰを開きます。</source>
        <translation>Left click the icon for a new note, right click it for the menu.</translation>
    </message>
</context>
<context>
    <name>CUpDownEdit</name>
    <message>
        <source>整数を入力してください。</source>
        <translation>Please enter a whole number.</translation>
    </message>
    <message>
        <source>%1 から %2 迄の整数を入力してください。</source>
        <translation>Please enter a whole number from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>デスクトップに貼る付箋メモ。</source>
        <translation>Sticky notes on the desktop.</translation>
    </message>
    <message>
        <source>この説明を表示して終了します。</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>バージョンを表示して終了します。</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>メモ、スタイル、語句を DIR に置きます (既定: $XDG_DATA_HOME/Fusenpad97)。</source>
        <translation>Keep the notes, styles and phrases in DIR (default: $XDG_DATA_HOME/Fusenpad97).</translation>
    </message>
    <message>
        <source>余分な引数 &apos;%1&apos; があります。</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>詳しくは &apos;fusenpad97 --help&apos; を実行してください。</source>
        <translation>Try &apos;fusenpad97 --help&apos;.</translation>
    </message>
    <message>
        <source>--data-dir にはフォルダを指定してください。</source>
        <translation>--data-dir needs a folder.</translation>
    </message>
    <message>
        <source>新しいメモの編集ウィンドウを開きます (動いているプログラムがあればそこで)。</source>
        <translation>Open the edit window for a new note (in the running program, if there is one).</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>ファイルが途中で終わっています</source>
        <translation>the file ends too early</translation>
    </message>
    <message>
        <source>文字列の長さ (%1) がファイルの残りを超えています</source>
        <translation>a text length (%1) runs past the end of the file</translation>
    </message>
    <message>
        <source>クラス名が長すぎます (%1 バイト)</source>
        <translation>a class name is too long (%1 bytes)</translation>
    </message>
    <message>
        <source>空のオブジェクトがあります</source>
        <translation>an object is empty</translation>
    </message>
    <message>
        <source>まだ現れていない番号 %1 を参照しています</source>
        <translation>a reference to number %1, which has not appeared yet</translation>
    </message>
    <message>
        <source>オブジェクトへの参照 (番号 %1) は読めません</source>
        <translation>a reference to an object (number %1) cannot be read</translation>
    </message>
    <message>
        <source>番号 %1 はクラスではありません</source>
        <translation>number %1 is not a class</translation>
    </message>
    <message>
        <source>ﾊﾞｯｸｱｯﾌﾟのﾌｫﾙﾀﾞを作れません: %1</source>
        <translation>cannot create the backup folder: %1</translation>
    </message>
    <message>
        <source>ﾊﾞｯｸｱｯﾌﾟ元を読めません: %1: %2</source>
        <translation>cannot read the file to back up: %1: %2</translation>
    </message>
    <message>
        <source>ファイルを開けません</source>
        <translation>cannot open the file</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（上限 %1 MiB）</source>
        <translation>the file is too large (at most %1 MiB)</translation>
    </message>
    <message>
        <source>書き込みが禁止されたファイルです</source>
        <translation>the file is write-protected</translation>
    </message>
    <message>
        <source>バックアップのフォルダがリンクになっています: %1</source>
        <translation>the backup folder is a symbolic link: %1</translation>
    </message>
    <message>
        <source>ファイルを読めません</source>
        <translation>cannot read the file</translation>
    </message>
    <message>
        <source>一時ファイルを作れません</source>
        <translation>cannot create a temporary file</translation>
    </message>
    <message>
        <source>ファイルを書けません</source>
        <translation>cannot write the file</translation>
    </message>
    <message>
        <source>ファイルを置き換えられません</source>
        <translation>cannot replace the file</translation>
    </message>
    <message>
        <source>フォルダを同期できません</source>
        <translation>cannot sync the folder</translation>
    </message>
    <message>
        <source>このファイルのクラスではありません</source>
        <translation>not the class of this file</translation>
    </message>
    <message>
        <source>スキーマ番号 %1 は読めません</source>
        <translation>schema number %1 cannot be read</translation>
    </message>
    <message>
        <source>最後のレコードの後に余分なデータがあります</source>
        <translation>extra data after the last record</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>

ﾊﾞｯｸｱｯﾌﾟも作成できませんでした。
</source>
        <translation>

No backup could be made either.
</translation>
    </message>
    <message>
        <source>別のﾌﾟﾛｸﾞﾗﾑが書いた%1を読めなかったため、「%2」として残しました。</source>
        <translation>Another program wrote a %1 that could not be read; it was kept as &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>ﾊﾞｯｸｱｯﾌﾟを作成できませんでした。ﾃﾞｰﾀは保存します。

</source>
        <translation>The backup could not be made. The data will be saved anyway.

</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀﾌｧｲﾙ保存ｴﾗｰ</source>
        <translation>The notes could not be saved.</translation>
    </message>
    <message>
        <source>設定ﾌｧｲﾙ保存ｴﾗｰ</source>
        <translation>The settings could not be saved.</translation>
    </message>
    <message>
        <source>ｽﾀｲﾙﾌｧｲﾙ保存ｴﾗｰ</source>
        <translation>The styles could not be saved.</translation>
    </message>
    <message>
        <source>%1; 救出用のコピーを書けませんでした</source>
        <translation>%1; no rescue copy could be written</translation>
    </message>
    <message>
        <source>%1; メモとスタイルの救出用のコピーを %2 に書きました</source>
        <translation>%1; rescue copy of the notes and styles written to %2</translation>
    </message>
    <message>
        <source>前回の終了時にﾒﾓを保存できなかったため、救出用のｺﾋﾟｰを残してあります。

</source>
        <translation>The notes could not be saved when the program last ended, so a rescue copy was kept.

</translation>
    </message>
    <message>
        <source>
中の Fusenpad.dat と MemoStyl.dat を終了後にﾃﾞｰﾀﾌｫﾙﾀﾞ（%1）へ戻すと、そのときのﾒﾓとｽﾀｲﾙが読み込まれます。不要になったらﾌｫﾙﾀﾞを削除してください。</source>
        <translation>
To get those notes and styles back, exit the program and copy the Fusenpad.dat and MemoStyl.dat in it to the data folder (%1). Delete the folder when you no longer need it.</translation>
    </message>
    <message>
        <source>%1を最後まで読み込めませんでした。

</source>
        <translation>%1 could not be read to the end.

</translation>
    </message>
    <message>
        <source>理由: %1（%2ﾊﾞｲﾄ目）

</source>
        <translation>Reason: %1 (at byte %2)

</translation>
    </message>
    <message>
        <source>読み込めた%1件の%2で起動します。
</source>
        <translation>Starting with the %1 %2 that could be read.
</translation>
    </message>
    <message>
        <source>読み込めた%1件のﾒﾓを残して、削除したﾒﾓの記録を続けます。
</source>
        <translation>The %1 notes that could be read are kept; deleted notes are recorded from here on.
</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀﾌｧｲﾙ保存ｴﾗｰ

%1

救出用のｺﾋﾟｰも作れなかったため、終了を取りやめました。ﾃﾞｨｽｸの空きを作ってから、もう一度終了してください。</source>
        <translation>The notes could not be saved.

%1

No rescue copy could be written either, so the program keeps running. Free some disk space, then exit again.</translation>
    </message>
    <message>
        <source>元のﾌｧｲﾙを別名で残せませんでした。保存すると上書きされます。</source>
        <translation>The original file could not be kept under another name. Saving will overwrite it.</translation>
    </message>
    <message>
        <source>元のﾌｧｲﾙは「%1」として残しました。</source>
        <translation>The original file was kept as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>ｽﾀｲﾙﾌｧｲﾙ</source>
        <translation>The style file</translation>
    </message>
    <message>
        <source>ｽﾀｲﾙ</source>
        <translation>styles</translation>
    </message>
    <message>
        <source>削除したﾒﾓのﾌｧｲﾙ</source>
        <translation>The file of deleted notes</translation>
    </message>
    <message>
        <source>ﾒﾓ</source>
        <translation>notes</translation>
    </message>
    <message>
        <source>削除したﾒﾓを保存できませんでした。

</source>
        <translation>The deleted notes could not be saved.

</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀﾌｧｲﾙ</source>
        <translation>The data file</translation>
    </message>
</context>
<context>
    <name>DataSync</name>
    <message>
        <source>別のPCでも変更されたため、%1件のﾒﾓを両方の版で残しました。要らない方を削除してください。</source>
        <translation>Changed on another computer too, so %1 note(s) were kept in both versions. Delete the ones you do not need.</translation>
    </message>
</context>
<context>
    <name>DeletionLog</name>
    <message>
        <source>ﾛｸﾞﾌｧｲﾙ(%1)が使用できません</source>
        <translation>The log file (%1) cannot be used.</translation>
    </message>
    <message>
        <source>ﾛｸﾞに保存</source>
        <translation>saved to the log and deleted</translation>
    </message>
    <message>
        <source>廃棄</source>
        <translation>discarded</translation>
    </message>
    <message>
        <source>指定したﾒﾓを%1します
</source>
        <translation>This note will be %1.
</translation>
    </message>
</context>
<context>
    <name>EditPrompts</name>
    <message>
        <source>ﾍﾙﾌﾟ ﾄﾋﾟｯｸの一覧
ﾍﾙﾌﾟ ｲﾝﾃﾞｯｸｽ</source>
        <translation>List of help topics
Help Contents</translation>
    </message>
    <message>
        <source>編集画面の使い方のﾍﾙﾌﾟ</source>
        <translation>Help on using the edit window</translation>
    </message>
    <message>
        <source>作業中のﾃﾞｰﾀを破棄してｳｲﾝﾄﾞｳを閉じる
中断</source>
        <translation>Discard the changes and close the window
Cancel</translation>
    </message>
    <message>
        <source>作業中のﾃﾞｰﾀを保存してｳｲﾝﾄﾞｳを閉じる
保存</source>
        <translation>Save the note and close the window
Save</translation>
    </message>
    <message>
        <source>作業中のﾃﾞｰﾀを保存して次のﾒﾓを作成
連続作成</source>
        <translation>Save the note and start the next one
Save and New</translation>
    </message>
    <message>
        <source>指定日時にｱﾗｰﾑを鳴らす</source>
        <translation>Sound an alarm at the set date and time</translation>
    </message>
    <message>
        <source>ﾒｲﾝﾂｰﾙﾊﾞｰの表示/非表示
ﾒｲﾝﾂｰﾙﾊﾞｰ ｵﾝ/ｵﾌ</source>
        <translation>Show or hide the main toolbar
Main Toolbar On/Off</translation>
    </message>
    <message>
        <source>編集ﾂｰﾙﾊﾞｰの表示/非表示
編集ﾂｰﾙﾊﾞｰ ｵﾝ/ｵﾌ</source>
        <translation>Show or hide the edit toolbar
Edit Toolbar On/Off</translation>
    </message>
    <message>
        <source>ｱﾗｰﾑ設定ﾂｰﾙﾊﾞｰの表示/非表示
ｱﾗｰﾑ設定ﾂｰﾙﾊﾞｰ ｵﾝ/ｵﾌ</source>
        <translation>Show or hide the alarm toolbar
Alarm Toolbar On/Off</translation>
    </message>
    <message>
        <source>入力支援ﾂｰﾙﾊﾞｰの表示/非表示
入力支援ﾂｰﾙﾊﾞｰ ｵﾝ/ｵﾌ</source>
        <translation>Show or hide the input helper toolbar
Input Helper On/Off</translation>
    </message>
    <message>
        <source>ｽﾀｲﾙ内容の変更，削除
ｽﾀｲﾙ編集</source>
        <translation>Change or delete styles
Edit Styles</translation>
    </message>
    <message>
        <source>選択範囲を削除
削除</source>
        <translation>Delete the selection
Delete</translation>
    </message>
    <message>
        <source>選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存
ｺﾋﾟ-</source>
        <translation>Copy the selection to the clipboard
Copy</translation>
    </message>
    <message>
        <source>選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存
切り取り</source>
        <translation>Cut the selection to the clipboard
Cut</translation>
    </message>
    <message>
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け
貼り付け</source>
        <translation>Paste from the clipboard
Paste</translation>
    </message>
    <message>
        <source>文章全体を選択
すべて選択</source>
        <translation>Select the whole text
Select All</translation>
    </message>
    <message>
        <source>直前に行った動作を元に戻す
元に戻す</source>
        <translation>Undo the last action
Undo</translation>
    </message>
    <message>
        <source>ﾌﾟﾛｸﾞﾗﾑのﾊﾞｰｼﾞｮﾝ情報、著作権の表示
ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Show the program version and copyright
About</translation>
    </message>
    <message>
        <source>ｽﾃｰﾀｽﾊﾞｰの表示/非表示
ｽﾃｰﾀｽﾊﾞｰ ｵﾝ/ｵﾌ</source>
        <translation>Show or hide the status bar
Status Bar On/Off</translation>
    </message>
    <message>
        <source>ﾒﾓに反映するｽﾀｲﾙを選択
ｽﾀｲﾙ</source>
        <translation>Choose the style for the note
Style</translation>
    </message>
    <message>
        <source>ｼｰｸﾚｯﾄﾒﾓ表示またはｱﾗｰﾑ日時を設定
yyyy/mm/dd hh:mm</source>
        <translation>Set when a secret note shows or the alarm sounds
yyyy/mm/dd hh:mm</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟを表示するには [F1] を押してください</source>
        <translation>For Help, press F1</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>ﾌｫﾝﾄの設定</source>
        <translation>Font</translation>
    </message>
</context>
<context>
    <name>InputPrompts</name>
    <message>
        <source>選択位置に現在の日付及び時刻を挿入
日時挿入</source>
        <translation>Insert the current date and time at the cursor
Insert Time Stamp</translation>
    </message>
    <message>
        <source>選択位置に文字列を挿入
文字列挿入</source>
        <translation>Insert the phrase at the cursor
Insert Phrase</translation>
    </message>
    <message>
        <source>ﾘｽﾄﾎﾞｯｸｽに表示する内容を編集
ﾘｽﾄﾎﾞｯｸｽ編集</source>
        <translation>Edit the phrases in the list
Edit Phrases</translation>
    </message>
    <message>
        <source>日付挿入用ｶﾚﾝﾀﾞ</source>
        <translation>Calendar for inserting dates</translation>
    </message>
    <message>
        <source>先月のｶﾚﾝﾀﾞを表示
先月</source>
        <translation>Show the previous month
Previous Month</translation>
    </message>
    <message>
        <source>次月のｶﾚﾝﾀﾞを表示
次月</source>
        <translation>Show the next month
Next Month</translation>
    </message>
    <message>
        <source>挿入する日付文字列に残／経過日数を追加
ﾏｸﾛ文字追加</source>
        <translation>Add the days left or passed to the inserted date
Add Day Count</translation>
    </message>
    <message>
        <source>選択位置に日付を挿入</source>
        <translation>Insert the date at the cursor</translation>
    </message>
</context>
<context>
    <name>MemoLinks</name>
    <message>
        <source>URLﾌｧｲﾙ書き込みｴﾗｰ</source>
        <translation>The link file could not be written.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>保存(&amp;S)	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>連続作成(&amp;N)	Ctrl+N</source>
        <translation>Save and &amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>中断(&amp;Q)	Ctrl+Q</source>
        <translation>&amp;Cancel	Ctrl+Q</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>切り取り(&amp;T)	Ctrl+X</source>
        <translation>Cu&amp;t	Ctrl+X</translation>
    </message>
    <message>
        <source>ｺﾋﾟｰ(&amp;C)	Ctrl+C</source>
        <translation>&amp;Copy	Ctrl+C</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)	Ctrl+V</source>
        <translation>&amp;Paste	Ctrl+V</translation>
    </message>
    <message>
        <source>削除(&amp;D)	Del</source>
        <translation>&amp;Delete	Del</translation>
    </message>
    <message>
        <source>すべて選択(&amp;L)	Ctrl+A</source>
        <translation>Select A&amp;ll	Ctrl+A</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>ｽﾀｲﾙ編集(&amp;S)...</source>
        <translation>Edit &amp;Styles...</translation>
    </message>
    <message>
        <source>ｱﾗｰﾑ(&amp;A)</source>
        <translation>&amp;Alarm</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>ﾒｲﾝﾂｰﾙﾊﾞｰ(&amp;M)</source>
        <translation>&amp;Main Toolbar</translation>
    </message>
    <message>
        <source>編集ﾂｰﾙﾊﾞｰ(&amp;E)</source>
        <translation>&amp;Edit Toolbar</translation>
    </message>
    <message>
        <source>ｱﾗｰﾑ設定ﾂｰﾙﾊﾞｰ(&amp;A)</source>
        <translation>&amp;Alarm Toolbar</translation>
    </message>
    <message>
        <source>入力支援ﾂｰﾙﾊﾞｰ(&amp;I)</source>
        <translation>&amp;Input Helper</translation>
    </message>
    <message>
        <source>ｽﾃｰﾀｽﾊﾞｰ(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>目次(&amp;C)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>編集画面の説明(&amp;T)</source>
        <translation>About the &amp;Edit Window</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報(&amp;A)...</source>
        <translation>&amp;About Fusenpad97...</translation>
    </message>
    <message>
        <source>新規作成 ...</source>
        <translation>New Note...</translation>
    </message>
    <message>
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞから作成</source>
        <translation>New Note from Clipboard</translation>
    </message>
    <message>
        <source>通常ﾒﾓ表示</source>
        <translation>Show Notes</translation>
    </message>
    <message>
        <source>ｼｰｸﾚｯﾄﾒﾓ表示</source>
        <translation>Show Secret Notes</translation>
    </message>
    <message>
        <source>ﾒﾓの検索 ...</source>
        <translation>Find Notes...</translation>
    </message>
    <message>
        <source>削除したﾒﾓを元に戻す ...</source>
        <translation>Restore Deleted Notes...</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>目次</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報 ...</source>
        <translation>About Fusenpad97...</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ ...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Fusenpad97の終了</source>
        <translation>Exit Fusenpad97</translation>
    </message>
    <message>
        <source>ﾒﾓﾒﾆｭｰ</source>
        <translation>Note Menu</translation>
    </message>
    <message>
        <source>新規作成</source>
        <translation>New</translation>
    </message>
    <message>
        <source>編集 ...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>複製</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>内容変更</source>
        <translation>Change Text</translation>
    </message>
    <message>
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞから追加</source>
        <translation>Append from Clipboard</translation>
    </message>
    <message>
        <source>設定変更</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>枠 ...</source>
        <translation>Frame...</translation>
    </message>
    <message>
        <source>色 ...</source>
        <translation>Colours...</translation>
    </message>
    <message>
        <source>ﾌｫﾝﾄ ...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>間隔 ...</source>
        <translation>Spacing...</translation>
    </message>
    <message>
        <source>ｼｰｸﾚｯﾄ</source>
        <translation>Secret</translation>
    </message>
    <message>
        <source>位置固定</source>
        <translation>Lock Position</translation>
    </message>
    <message>
        <source>ｻｲｽﾞ自動調整</source>
        <translation>Fit Size to Text</translation>
    </message>
    <message>
        <source>非表示</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>常に前面表示</source>
        <translation>Always on Top</translation>
    </message>
    <message>
        <source>ﾃﾞｽｸﾄｯﾌﾟに貼り付く</source>
        <translation>Stick to Desktop</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>ﾛｸﾞに保存</source>
        <translation>Save to Log</translation>
    </message>
    <message>
        <source>廃棄</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ</source>
        <translation>Copy to Clipboard</translation>
    </message>
    <message>
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞに追加</source>
        <translation>Add to Clipboard</translation>
    </message>
    <message>
        <source>ｲﾝﾀｰﾈｯﾄに接続</source>
        <translation>Open Link</translation>
    </message>
    <message>
        <source>ｽﾀｲﾙに登録 ...</source>
        <translation>Save as Style...</translation>
    </message>
    <message>
        <source>整列</source>
        <translation>Arrange</translation>
    </message>
    <message>
        <source>左端揃え</source>
        <translation>Along the Left Edge</translation>
    </message>
    <message>
        <source>右端揃え</source>
        <translation>Along the Right Edge</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>View</translation>
    </message>
    <message>
        <source>全ﾒﾓ非表示</source>
        <translation>Hide All Notes</translation>
    </message>
    <message>
        <source>ｼｰｸﾚｯﾄﾒﾓ非表示</source>
        <translation>Hide Secret Notes</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>More</translation>
    </message>
    <message>
        <source>全ﾒﾓ位置固定</source>
        <translation>Lock All Notes</translation>
    </message>
    <message>
        <source>全ﾒﾓ位置固定解除</source>
        <translation>Unlock All Notes</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>使い方: fusenpad-tool COMMAND [ARGS]

Fusenpad97 のメモファイルとスタイルファイルを調べて変換し、日付の書式を試します。
コマンドラインと出力の文字は UTF-8 です。

コマンド:
  dump FILE                 メモまたはスタイルのファイルを JSON で表示する
  load JSON OUT             その JSON からメモまたはスタイルのファイルを書く
  format FORMAT [--at T]    タイムスタンプのコードで日付を書式化する
  expand TEXT [--at T]      メモの文字の日付マクロを展開する
  holidays YEAR             その年の国民の祝日を一覧する

コマンドの詳細は &apos;fusenpad-tool COMMAND --help&apos; で表示します。
終了ステータス: 成功は 0、失敗は 1、使い方の誤りは 2。
</source>
        <translation>Usage: fusenpad-tool COMMAND [ARGS]

Inspect and convert the Fusenpad97 memo and style files, and try date formats.
Text on the command line and in the output is UTF-8.

Commands:
  dump FILE                 print a memo or style file as JSON
  load JSON OUT             write a memo or style file from such JSON
  format FORMAT [--at T]    format a date with the time stamp&apos;s codes
  expand TEXT [--at T]      expand the date macros of a note text
  holidays YEAR             list the national holidays of a year

Run &apos;fusenpad-tool COMMAND --help&apos; for the details of a command.
Exit status: 0 success, 1 failure, 2 usage error.
</translation>
    </message>
    <message>
        <source>メモファイル (Fusenpad.dat) またはスタイルファイル (MemoStyl.dat) FILE を JSON
{&quot;class&quot;: &quot;CMemo&quot; | &quot;CMemoStl&quot;, &quot;objects&quot;: [...]} で表示します。レコード一つに
オブジェクト一つ、フィールドは名前付きです。日付は {&quot;status&quot;: n, &quot;days&quot;: x} です。
UTF-8 で表せないバイト (不正な CP932、フェイス名の終端の後のバイト) は同じキーに
&quot;Hex&quot; を付けたキーで 16 進でも出します。レコードのないファイルにはクラス名が
ありません。MemoStyl.dat という名前ならスタイルファイル、それ以外はメモファイルと
して表示します。
壊れたファイル: 全体を読めたレコードを表示し、理由とバイト位置を標準エラーに出して
終了ステータス 1 で終わります。
</source>
        <translation>Prints the memo file (Fusenpad.dat) or the style file (MemoStyl.dat) FILE as JSON:
{&quot;class&quot;: &quot;CMemo&quot; | &quot;CMemoStl&quot;, &quot;objects&quot;: [...]}, one object per record with its
fields by name. Dates are {&quot;status&quot;: n, &quot;days&quot;: x}. Bytes that UTF-8 cannot carry
(invalid CP932, face-name bytes after the terminator) are repeated in hex under
the same key with the suffix &quot;Hex&quot;. A file holding no records has no class name;
it is shown as a style file when it is named MemoStyl.dat, else as a memo file.
A damaged file: the records read whole are printed, the reason and the byte offset
go to stderr, and the exit status is 1.
</translation>
    </message>
    <message>
        <source>&apos;dump&apos; が表示する形の JSON からバイナリファイル OUT を書きます (JSON に &apos;-&apos; を
指定すると標準入力)。&quot;...Hex&quot; のキーは隣の文字より優先します。OUT は JSON 全体が
正しいときだけ一度に置き換えます。それ以外は問題を示し、OUT には触れず、終了
ステータス 1 で終わります。
</source>
        <translation>Writes the binary file OUT from JSON in the form &apos;dump&apos; prints (JSON may be &apos;-&apos; for
stdin). &quot;...Hex&quot; keys take precedence over the text beside them. OUT is replaced
atomically, and only when the whole JSON is valid; otherwise the problem is named,
OUT stays untouched and the exit status is 1.
</translation>
    </message>
    <message>
        <source>FORMAT を指定の時刻 (既定は現在) で展開して表示します。プログラム独自のコード
%v (曜日の漢字)、%e (1989 年から数えた年)、%E、%K、%J (その時の元号の名前、年、
頭文字) と、&apos;#&apos; フラグ付きも含む strftime と同様のコードが使えます。
書式化だけを行います。タイムスタンプのボタンは FORMAT を波括弧で囲んでメモの
マクロとして展開するので、日付と読める FORMAT は日数になり、中の波括弧はそこで
マクロを終えます。その結果は &apos;fusenpad-tool expand &quot;{FORMAT}&quot;&apos; で表示します。
</source>
        <translation>Prints FORMAT expanded at the given time (default: now), with the program&apos;s own
codes %v (weekday kanji), %e (year counted from 1989), %E, %K and %J (name, year and
initial of the Japanese era in force) and the strftime-like codes with the &apos;#&apos; flag.
It formats only: the time stamp button also puts FORMAT in braces and expands it as
a note&apos;s macro, so there a FORMAT that reads as a date becomes a day count and braces
inside it end the macro early. For that result use &apos;fusenpad-tool expand &quot;{FORMAT}&quot;&apos;.
</translation>
    </message>
    <message>
        <source>TEXT の波括弧のマクロを指定の時刻 (既定は現在) でメモと同じように展開して表示
します。{yyyy/mm/dd} は $XDG_CONFIG_HOME/Orven/Fusenpad97.ini (既定は ~/.config、
ファイルがなければ既定値) の Rest、Today、Pass の設定に従った日数の表現に、
それ以外の {...} はその書式の時刻になります。
</source>
        <translation>Prints TEXT with its brace macros expanded at the given time (default: now), as a
note shows it: {yyyy/mm/dd} becomes a day count worded by the Rest, Today and Pass
settings of $XDG_CONFIG_HOME/Orven/Fusenpad97.ini (default ~/.config; defaults when
the file is missing), any other {...} becomes the time in that format.
</translation>
    </message>
    <message>
        <source>YEAR (100 から 9999) の日本の国民の祝日を 1 行に一つ &quot;yyyy/mm/dd 名前&quot; で表示
します。振替休日と国民の休日も含みます。
</source>
        <translation>Prints one line &quot;yyyy/mm/dd name&quot; per Japanese national holiday of YEAR
(100 to 9999), substitute and citizens&apos; holidays included.
</translation>
    </message>
    <message>
        <source>使い方: fusenpad-tool %1
</source>
        <translation>Usage: fusenpad-tool %1
</translation>
    </message>
    <message>
        <source>詳しくは &apos;fusenpad-tool %1 --help&apos; を実行してください。
</source>
        <translation>Try &apos;fusenpad-tool %1 --help&apos;.
</translation>
    </message>
    <message>
        <source>詳しくは &apos;fusenpad-tool --help&apos; を実行してください。
</source>
        <translation>Try &apos;fusenpad-tool --help&apos;.
</translation>
    </message>
    <message>
        <source>%1 を開けません: %2</source>
        <translation>cannot open %1: %2</translation>
    </message>
    <message>
        <source>%1 を読めません</source>
        <translation>cannot read %1</translation>
    </message>
    <message>
        <source>%1: %2 (%3 バイト目)</source>
        <translation>%1: %2 (at byte offset %3)</translation>
    </message>
    <message>
        <source>%1: %2; %3 は書きませんでした</source>
        <translation>%1: %2; %3 was not written</translation>
    </message>
    <message>
        <source>--at が二度指定されています</source>
        <translation>--at given twice</translation>
    </message>
    <message>
        <source>--at には時刻を指定してください</source>
        <translation>--at needs a time</translation>
    </message>
    <message>
        <source>不明なオプション %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>引数が足りません</source>
        <translation>missing argument</translation>
    </message>
    <message>
        <source>引数が多すぎます</source>
        <translation>too many arguments</translation>
    </message>
    <message>
        <source>引数が UTF-8 の文字ではありません</source>
        <translation>argument is not UTF-8 text</translation>
    </message>
    <message>
        <source>--at: &quot;%1&quot; は正しい &quot;yyyy/mm/dd hh:mm:ss&quot; ではありません</source>
        <translation>--at: &quot;%1&quot; is not a valid &quot;yyyy/mm/dd hh:mm:ss&quot;</translation>
    </message>
    <message>
        <source>YEAR は 100 から 9999 の数にしてください</source>
        <translation>YEAR must be a number from 100 to 9999</translation>
    </message>
    <message>
        <source>コマンドがありません</source>
        <translation>missing command</translation>
    </message>
    <message>
        <source>不明なコマンド %1</source>
        <translation>unknown command %1</translation>
    </message>
    <message>
        <source>%1 行 %2 桁目: </source>
        <translation>line %1, column %2: </translation>
    </message>
    <message>
        <source>文字列の中に不正な UTF-8 があります</source>
        <translation>invalid UTF-8 in a string</translation>
    </message>
    <message>
        <source>不明なエスケープ \%1</source>
        <translation>unknown escape \%1</translation>
    </message>
    <message>
        <source>JSON の値の終わりの後に余分な文字があります</source>
        <translation>unexpected text after the end of the JSON value</translation>
    </message>
    <message>
        <source>入れ子が深すぎます</source>
        <translation>nested too deeply</translation>
    </message>
    <message>
        <source>キー &quot;%1&quot; が重複しています</source>
        <translation>duplicate key &quot;%1&quot;</translation>
    </message>
    <message>
        <source>オブジェクトではありません</source>
        <translation>expected an object</translation>
    </message>
    <message>
        <source>整数二つの配列ではありません</source>
        <translation>expected an array of two integers</translation>
    </message>
    <message>
        <source>16 進の桁数が偶数ではありません</source>
        <translation>expected an even number of hex digits</translation>
    </message>
    <message>
        <source>文字列ではありません</source>
        <translation>expected a string</translation>
    </message>
    <message>
        <source>16 進 16 桁ではありません</source>
        <translation>expected 16 hex digits</translation>
    </message>
    <message>
        <source>数ではありません</source>
        <translation>expected a number</translation>
    </message>
    <message>
        <source>数が範囲外です</source>
        <translation>number out of range</translation>
    </message>
    <message>
        <source>16 進 64 桁 (32 バイト全部) ではありません</source>
        <translation>expected 64 hex digits (all 32 bytes)</translation>
    </message>
    <message>
        <source>CP932 で 31 バイトを超えています</source>
        <translation>longer than 31 bytes in CP932</translation>
    </message>
    <message>
        <source>NUL 文字があります (faceNameHex を使ってください)</source>
        <translation>holds a NUL character (use faceNameHex)</translation>
    </message>
    <message>
        <source>不明なキーです</source>
        <translation>unknown key</translation>
    </message>
    <message>
        <source>ありません</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>%1 から %2 までの整数ではありません</source>
        <translation>expected an integer from %1 to %2</translation>
    </message>
    <message>
        <source>最上位は &quot;class&quot; と &quot;objects&quot; を持つオブジェクトにしてください</source>
        <translation>the top level must be an object with &quot;class&quot; and &quot;objects&quot;</translation>
    </message>
    <message>
        <source>&quot;CMemo&quot; でも &quot;CMemoStl&quot; でもありません</source>
        <translation>expected &quot;CMemo&quot; or &quot;CMemoStl&quot;</translation>
    </message>
    <message>
        <source>配列ではありません</source>
        <translation>expected an array</translation>
    </message>
</context>
<context>
    <name>XcbPlatform</name>
    <message>
        <source>QT_QPA_PLATFORM=%1 は使わず、xcb を使います。</source>
        <translation>QT_QPA_PLATFORM=%1 is ignored; using xcb.</translation>
    </message>
    <message>
        <source>起動する X ディスプレイがありません (DISPLAY が未設定です)。</source>
        <translation>no X display to start on (DISPLAY is not set).</translation>
    </message>
    <message>
        <source>X ディスプレイ &quot;%1&quot; に接続できません。</source>
        <translation>cannot connect to the X display &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>データフォルダを使えません: %1</source>
        <translation>cannot use the data directory: %1</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀﾌｫﾙﾀﾞを使えません。

%1</source>
        <translation>The data folder cannot be used.

%1</translation>
    </message>
    <message>
        <source>ログイン時のデータフォルダがありません: %1</source>
        <translation>the data folder of the login start is missing: %1</translation>
    </message>
    <message>
        <source>ﾛｸﾞｲﾝ時に使うﾃﾞｰﾀﾌｫﾙﾀﾞが見つかりません。

%1</source>
        <translation>The data folder of the login start was not found.

%1</translation>
    </message>
</context>
</TS>
