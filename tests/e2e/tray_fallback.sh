#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a notification area the program shows its own window "Fusenpad97" with a taskbar
# entry; the exit command of its menu ends the program through the normal path, which saves a
# note moved since the start.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session --no-tray
write_memos "x=100,y=120,w=160,h=88,text=one"
start_app
wait_for 10 window_at "100 120 160 88" || fail "note not shown"
wait_for 10 fallback_window || fail "no fallback window; log: $(cat "$ROOT/app.log")"
win=$(fallback_window)
xprop -root _NET_CLIENT_LIST | grep -qi "$(printf '0x%x' "$win")" || fail "fallback window not managed"
! xprop -id "$win" _NET_WM_STATE | grep -q SKIP_TASKBAR || fail "fallback window has no taskbar entry"

note=$(window_at "100 120 160 88")
xdotool mousemove 180 160
sleep 0.3 # the note sees the pointer before the press
drag 180 160 60 40
moved() { [ "$(geometry "$note")" != "100 120 160 88" ]; }
wait_for 5 moved || fail "note not moved"
sleep 0.5 # the last steps of the drag may still be on their way
read -r nx ny _ < <(geometry "$note")

read -r x y w h < <(geometry "$win")
xdotool mousemove $((x + 20)) $((y + 8)) click 1
wait_for 5 menu_open || fail "no menu from the fallback window's menu bar"
exit_through_menu
dump_memos | grep "^$nx $ny 160 88 " >/dev/null || fail "note moved to $nx,$ny not saved: $(dump_memos)"
