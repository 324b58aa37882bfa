#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Notes come back at their saved rectangles, secret ones hidden, frames painted pixel-exact.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
# style 5 on C = (200, 100, 50): outer ring L = (255, 200, 150) top/left, K = (100, 0, 0) right/bottom
write_memos "x=100,y=120,w=160,h=88,frame=5,back=0x3264C8,text=bevel" \
    "x=400,y=320,w=120,h=80,secret=1,text=secret" \
    "x=600,y=200,w=104,h=64,frame=15,back=0xFF8000,text=corners"
start_app
wait_for 10 window_at "100 120 160 88" || fail "first note not at its place: $(for w in $(note_windows); do geometry "$w"; done)"
wait_for 5 window_at "600 200 104 64" || fail "third note not at its place"
expect_eq "$(note_windows | wc -l)" 2 "visible notes (the secret one stays hidden)"
no_taskbar_entry() { [ -z "$(taskbar_entries)" ]; }
wait_for 5 no_taskbar_entry || fail "taskbar entries with TaskBar off: $(taskbar_entries)"

screenshot
expect_eq "$(pixel 130 120)" "255 200 150" "style 5 top ring"
expect_eq "$(pixel 100 150)" "255 200 150" "style 5 left ring"
expect_eq "$(pixel 259 150)" "100 0 0" "style 5 right ring"
expect_eq "$(pixel 130 207)" "100 0 0" "style 5 bottom ring"
expect_eq "$(pixel 101 150)" "200 100 50" "style 5 inner ring"
expect_eq "$(pixel 130 124)" "200 100 50" "band background"
# style 15 on C = (0, 128, 255): desktop teal outside, inverse I = (255, 127, 0) in ring 2 and the corners
expect_eq "$(pixel 650 200)" "0 128 128" "style 15 desktop ring"
expect_eq "$(pixel 650 202)" "255 127 0" "style 15 inverse ring"
expect_eq "$(pixel 602 202)" "255 127 0" "style 15 corner fill"
# the dark shadow colour comes from the desktop's palette: ring 1 and the corner outlines share it
dark=$(pixel 650 201)
expect_eq "$(pixel 600 200)" "$dark" "style 15 corner outline"
expect_eq "$(pixel 650 203)" "$dark" "style 15 inner dark ring"
[ "$dark" != "255 127 0" ] && [ "$dark" != "0 128 128" ] || fail "style 15 dark ring is $dark"

stop_app
expect_eq "$APP_STATUS" 0 "exit status"
