#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SIGTERM while the options sheet opened from the tray menu is open: the program saves the
# note moved just before and ends cleanly.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
write_memos "x=40,y=300,w=120,h=80,text=moved"
start_app
note_at() { xwininfo -root -tree | grep -E "\"Fusenpad\".* 120x80\+-?[0-9]+\+-?[0-9]+ +\+$1\+$2\$" >/dev/null; }
wait_for 20 note_at 40 300 || fail "the note is not at its place"
# (40, 300) + (64, 44) is on the grid of 8
drag 100 340 64 44
wait_for 10 note_at 104 344 || fail "the note did not move"

sheet() { xdotool search --onlyvisible --name '^ｵﾌﾟｼｮﾝ$' 2>/dev/null | head -n 1 | grep .; }
read -r x y w h < <(geometry "$(tray_icon_window)")
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
wait_for 20 menu_open || fail "no tray menu"
# Chosen by the mouse: the sheet then runs inside the menu's mouse-event delivery.
read -r x y w h < <(geometry "$(menu_open)")
xdotool mousemove $((x + w / 2)) $((y + h - 43)) click 1 # "ｵﾌﾟｼｮﾝ ...", above the separator and the exit
wait_for 10 sheet || fail "the options sheet did not open"

kill -TERM "$APP_PID"
wait_app_end 30 || fail "SIGTERM did not end the program with the sheet open"
expect_eq "$APP_STATUS" 0 "exit status"
dump_memos >"$ROOT/saved.txt"
grep -q "^104 344 120 80 .* moved$" "$ROOT/saved.txt" || fail "the moved note was not saved: $(head -n 1 "$ROOT/saved.txt")"
