#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Another program replaces the memo file while the program is idle: the new note is shown, the
# unchanged one keeps its window, and nothing is written back at the exit.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sync_lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
write_memos "x=96,y=96,w=120,h=80,text=kept"
start_app
wait_for 10 window_at "96 96 120 80" || fail "note not shown"
kept=$(window_at "96 96 120 80")
replace_memos "x=96,y=96,w=120,h=80,text=kept" "x=400,y=200,w=120,h=80,text=from there"
wait_for 10 window_at "400 200 120 80" || fail "the new note was not shown: $(for w in $(note_windows); do geometry "$w"; done)"
expect_eq "$(window_at "96 96 120 80")" "$kept" "window of the unchanged note"
expect_eq "$(note_windows | wc -l)" 2 "note windows"
cp "$DATA/Fusenpad.dat" "$ROOT/theirs.dat"
stop_app
expect_eq "$APP_STATUS" 0 "exit status"
cmp -s "$DATA/Fusenpad.dat" "$ROOT/theirs.dat" || fail "the memo file was rewritten though nothing changed here"
