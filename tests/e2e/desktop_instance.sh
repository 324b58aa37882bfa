#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A second start ends at once with status 0, saying so in one line; the first instance and its notes go on.
# SIGINT and SIGHUP end the program through its normal exit path, which saves a moved note.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
write_memos "x=100,y=120,w=160,h=88,text=first"
start_app
wait_for 10 window_at "100 120 160 88" || fail "note not at its place"

status=0
out=$(timeout 10 "$FUSENPAD97" --data-dir "$DATA" 2>&1) || status=$?
expect_eq "$status" 0 "second start's exit status"
case "$out" in
*$'\n'* | "") fail "second start's output: '$out'" ;;
*"Fusenpad97 は既に動いています"*) ;;
*) fail "second start's output: '$out'" ;;
esac
kill -0 "$APP_PID" || fail "first instance ended"
expect_eq "$(note_windows | wc -l)" 1 "notes on the desktop"
window_at "100 120 160 88" >/dev/null || fail "first instance's note moved"

drag 160 160 44 0
wait_for 5 window_at "144 120 160 88" || fail "note did not move"
stop_app INT
expect_eq "$APP_STATUS" 0 "exit status after SIGINT"
expect_eq "$(dump_memos | cut -d' ' -f1-2)" "144 120" "place saved at SIGINT"
# after the first instance ended the program starts again
start_app
wait_for 10 window_at "144 120 160 88" || fail "restart shows no note"
drag 160 160 0 40
wait_for 5 window_at "144 160 160 88" || fail "note did not move"
stop_app HUP
expect_eq "$APP_STATUS" 0 "exit status after SIGHUP"
expect_eq "$(dump_memos | cut -d' ' -f1-2)" "144 160" "place saved at SIGHUP"
