#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Notes through the accessibility bus: each shown note is one object named by its first line
# with its whole shown text, renamed when it is edited; a click gives it the focus, Ctrl+Tab
# and Ctrl+Shift+Tab step between notes, Shift+F10 opens its menu, and a secret note tells
# nothing of its text, even when it is shown on request.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/commands_lib.sh"
source "$(dirname "$0")/a11y_lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
start_a11y_bus
write_memos "x=100,y=120,w=200,h=120,text=一行目\\n二行目" "x=400,y=300,w=160,h=80,text={%Y}年の予定" \
    "x=600,y=450,w=120,h=80,text=秘密の話"
start_app
wait_for 10 window_at "600 450 120 80" || fail "notes not shown"
year=$(date +%Y)

notes=$(atspi notes)
echo "$notes" | grep -qxF "$(printf 'note\tcomment\tshown\t一行目\t一行目\\n二行目')" || fail "first note: $notes"
echo "$notes" | grep -qxF "$(printf 'note\tcomment\tshown\t%s年の予定\t%s年の予定' "$year" "$year")" \
    || fail "macro note not expanded: $notes"

focused=$(atspi focus xdotool mousemove 150 150 click 1)
echo "$focused" | grep -qxF "$(printf 'focus\tcomment\t一行目')" || fail "no focus event on a click: $focused"
focused=$(atspi focus xdotool key ctrl+Tab)
echo "$focused" | tail -n 1 | grep -qxF "$(printf 'focus\tcomment\t%s年の予定' "$year")" \
    || fail "Ctrl+Tab did not step to the next note: $focused"
focused=$(atspi focus xdotool key ctrl+shift+Tab)
echo "$focused" | tail -n 1 | grep -qxF "$(printf 'focus\tcomment\t一行目')" \
    || fail "Ctrl+Shift+Tab did not step back: $focused"

# An edit renames the note for the reader.
xdotool mousemove 150 150 click --repeat 2 --delay 80 1
edit_window() { xdotool search --onlyvisible --name '^編集 - ' | head -n 1 | grep .; }
wait_for 10 edit_window || fail "no edit window on a double click"
edit=$(edit_window)
xdotool windowactivate --sync "$edit" key ctrl+a
renamed=$(atspi renamed bash -c 'xdotool type --delay 20 edited; xdotool key ctrl+s')
echo "$renamed" | grep -qxF "$(printf 'renamed\tcomment\tedited')" || fail "no name change on an edit: $renamed"
xdotool mousemove 150 150 click 1

xdotool key shift+F10
wait_for 5 menu_open || fail "Shift+F10 did not open the note menu"
xdotool key Escape

menu_pick 650 490 2 4 # 設定変更 > ｼｰｸﾚｯﾄ
gone() { ! window_at "600 450 120 80"; }
wait_for 5 gone || fail "secret note still shown"
# A note made secret leaves what the reader lists, text and all.
notes=$(atspi notes)
! echo "$notes" | grep -q 秘密 || fail "a note made secret tells its text: $notes"
expect_eq "$(echo "$notes" | grep -c '^note')" 2 "notes listed after one was made secret: $notes"
icon=$(tray_icon_window)
read -r x y w h < <(geometry "$icon")
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
wait_for 10 menu_open || fail "no tray menu"
xdotool key Up Up Up Up Up Up Return # "ｼｰｸﾚｯﾄﾒﾓ表示" above search, restore, help, options, exit
wait_for 5 window_at "600 450 120 80" || fail "secret note not shown on request"
notes=$(atspi notes)
echo "$notes" | grep -qxF "$(printf 'note\tcomment\tshown\tｼｰｸﾚｯﾄﾒﾓ\t')" || fail "shown secret note: $notes"
! echo "$notes" | grep -q 秘密 || fail "a secret note tells its text: $notes"
