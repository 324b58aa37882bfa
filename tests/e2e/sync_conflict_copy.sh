#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A sync tool's conflict copy of the memo file appears beside it: its notes are merged in and
# saved, and the copy goes into backups/ so that it is merged once.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sync_lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
write_memos "x=96,y=96,w=120,h=80,text=ours"
start_app
wait_for 10 window_at "96 96 120 80" || fail "note not shown"
copy=Fusenpad.sync-conflict-20261220-101500-ABCDEF7.dat
"$PY" "$E2E_DIR/desktop_memofile.py" write "$DATA/.tmp-copy" "x=96,y=96,w=120,h=80,text=ours" \
    "x=400,y=200,w=120,h=80,text=from the copy"
mv "$DATA/.tmp-copy" "$DATA/$copy"
wait_for 10 window_at "400 200 120 80" || fail "the copy's note was not shown"
wait_for 10 test -f "$DATA/backups/$copy" || fail "the copy was not moved into backups/: $(ls -R "$DATA")"
[ ! -e "$DATA/$copy" ] || fail "the copy is still beside the memo file"
expect_eq "$(memo_texts)" "$(printf 'from the copy\nours')" "notes in the file"
stop_app
expect_eq "$APP_STATUS" 0 "exit status"
expect_eq "$(memo_texts)" "$(printf 'from the copy\nours')" "notes in the file after the exit"
