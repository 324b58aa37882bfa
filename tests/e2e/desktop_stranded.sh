#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A note stored off every screen is shown on the nearest one and keeps its stored place, to which
# it returns when the screen grows again; a move by the user stores the new place. Stranded
# notes cascade instead of hiding each other, and an auto-sized clock, refreshed every second,
# keeps its stored place too.
# Runs on a 5400 x 3400 Xvfb screen that RandR shrinks to 1280 x 1024.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
screen_size() { xrandr --output screen --mode "$1" --fb "$1"; }
xrandr --newmode 1280x1024 0 1280 0 0 0 1024 0 0 0
xrandr --addmode screen 1280x1024
screen_size 1280x1024
write_memos "x=5000,y=3000,w=160,h=88,text=far" "x=100,y=120,w=160,h=88,text=near" \
    "x=5100,y=3100,w=160,h=88,text=far2" "x=10,y=3200,w=40,h=20,autosize=1,text={%H:%M:%S}"
shown() { for w in $(note_windows); do geometry "$w"; done | tr '\n' ';'; }
clock_at() { # the clock's left and top
    for w in $(note_windows); do geometry "$w"; done | awk -v x="$1" -v y="$2" '$1 == x && ($2 == y || y == "")' | grep . >/dev/null
}
clock_on_screen() { for w in $(note_windows); do geometry "$w"; done | awk '$1 == 10 && $2 + $4 == 1024' | grep . >/dev/null; }

start_app
wait_for 10 window_at "1120 936 160 88" || fail "stranded note not on the screen: $(shown)"
wait_for 5 window_at "1112 928 160 88" || fail "second stranded note not cascaded by the grid: $(shown)"
wait_for 5 clock_on_screen || fail "stranded clock not on the screen: $(shown)"
screen_size 5400x3400
wait_for 10 window_at "5000 3000 160 88" || fail "note not back at its place on the larger screen: $(shown)"
wait_for 5 clock_at 10 3200 || fail "clock not back at its place on the larger screen: $(shown)"
screen_size 1280x1024
wait_for 10 window_at "1120 936 160 88" || fail "note not on the screen after it shrank: $(shown)"
wait_for 5 window_at "1112 928 160 88" || fail "second note not cascaded after the shrink: $(shown)"
sleep 2 # the clock refreshes its text and size meanwhile
clock_on_screen || fail "clock not on the screen after it shrank: $(shown)"
drag 150 150 40 0 # another note changes, so the file is written at the exit
# The snap to the grid shows the drag has ended: a signal sent before the release would be
# handled first and save the place held before the drag.
wait_for 5 window_at "136 120 160 88" || fail "near note not snapped after the drag: $(shown)"
stop_app
expect_eq "$APP_STATUS" 0 "exit status"
near=$(dump_memos | awk '$7 == "near" {print $1}')
[ "$near" != 100 ] || fail "the file was not written at the exit"
far=$(dump_memos | awk '$7 == "far" {print $1, $2}')
expect_eq "$far" "5000 3000" "stored place of the stranded note"
clock=$(dump_memos | awk '$7 ~ /^[{]/ {print $1, $2}')
expect_eq "$clock" "10 3200" "stored place of the stranded clock"

start_app
wait_for 10 window_at "1120 936 160 88" || fail "stranded note not on the screen at the second start"
drag 1190 970 -203 -197 # the cascaded note, on top; off the grid, so the snap shows the release
wait_for 5 window_at "912 728 160 88" || fail "moved note not snapped after the drag: $(shown)"
stop_app
far=$(dump_memos | awk '$7 == "far2" {print $1, $2}')
read -r x y <<<"$far"
[ "$x" -ge 890 ] && [ "$x" -le 930 ] && [ "$y" -ge 710 ] && [ "$y" -le 740 ] || fail "moved note stored at $far"
