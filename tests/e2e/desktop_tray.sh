#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A click on the tray icon runs the TaskIcon action: 2 hides all notes, the next click shows the normal ones.
# The right button's menu ends the program through its last item.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
write_setting Common TaskIcon 2
write_memos "x=100,y=120,w=160,h=88,text=one" "x=400,y=120,w=120,h=80,text=two" \
    "x=600,y=300,w=120,h=80,secret=1,text=secret"
touch "$DATA/~tmp.url"
start_app
wait_for 10 window_at "400 120 120 80" || fail "notes not shown"
expect_eq "$(note_windows | wc -l)" 2 "visible notes"

click_tray() {
    local icon x y w h
    icon=$(tray_icon_window)
    read -r x y w h < <(geometry "$icon")
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
}
no_notes() { [ "$(note_windows | wc -l)" = 0 ]; }
two_notes() { [ "$(note_windows | wc -l)" = 2 ]; }
click_tray
wait_for 5 no_notes || fail "tray click did not hide the notes"
sleep 0.3 # keep the two clicks apart so they are not a double click
click_tray
wait_for 5 two_notes || fail "second tray click did not show the normal notes"
window_at "100 120 160 88" >/dev/null || fail "first note not back at its place"

icon=$(tray_icon_window)
read -r x y w h < <(geometry "$icon")
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
wait_for 10 menu_open || fail "no tray menu"
exit_through_menu
[ ! -e "$DATA/~tmp.url" ] || fail "link file left behind"
