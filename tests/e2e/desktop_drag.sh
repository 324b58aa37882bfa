#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Dragging a note moves it and snaps it to the grid; SIGTERM saves the new place; a locked note stays.
# A move by the window manager counts as the note's own; a locked note goes back to its place.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
write_memos "x=100,y=120,w=160,h=88,text=drag me" "x=500,y=300,w=120,h=80,locked=1,text=locked"
start_app
wait_for 10 window_at "100 120 160 88" || fail "note not at its place"
wait_for 5 window_at "500 300 120 80" || fail "locked note not at its place"

# (100, 120) + (37, 21) = (137, 141): the grid of 8 snaps it to (136, 144)
drag 160 160 37 21
wait_for 5 window_at "136 144 160 88" || fail "dragged note at $(for w in $(note_windows); do geometry "$w"; done)"
drag 540 340 50 50
wait_for 1 window_at "550 350 120 80" && fail "locked note moved"
window_at "500 300 120 80" >/dev/null || fail "locked note left its place"

xdotool windowmove "$(window_at "136 144 160 88")" 304 400
wait_for 5 window_at "304 400 160 88" || fail "moved note at $(for w in $(note_windows); do geometry "$w"; done)"
locked=$(window_at "500 300 120 80")
xdotool windowmove "$locked" 600 200
sleep 1
expect_eq "$(geometry "$locked")" "500 300 120 80" "locked note after a window-manager move"

stop_app
expect_eq "$APP_STATUS" 0 "exit status"
expect_eq "$(dump_memos | cut -d' ' -f1-5)" "$(printf '304 400 160 88 0\n500 300 120 80 1')" "saved places"
