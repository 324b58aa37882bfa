#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The memo file replaced by another program, a note moved here at once, then SIGTERM: the file
# holds both the other program's new note and the move.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sync_lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
write_memos "x=96,y=96,w=120,h=80,text=moved here" "x=400,y=96,w=120,h=80,text=left alone"
start_app
wait_for 10 window_at "96 96 120 80" || fail "note not shown"
replace_memos "x=96,y=96,w=120,h=80,text=moved here" "x=400,y=96,w=120,h=80,text=left alone" \
    "x=400,y=300,w=120,h=80,text=new there"
# (96, 96) + (40, 41) snaps to (136, 136)
drag 150 130 40 41
wait_for 5 window_at "136 136 120 80" || fail "note not moved: $(for w in $(note_windows); do geometry "$w"; done)"
stop_app TERM
expect_eq "$APP_STATUS" 0 "exit status"
expect_eq "$(dump_memos | cut -d' ' -f1,2,7- | sort)" \
    "$(printf '136 136 moved here\n400 300 new there\n400 96 left alone')" "notes in the file"
