#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "操作 > ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ" puts the shown text, with its day counts, on the desktop clipboard.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/commands_lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
today=$(date +%Y/%m/%d)
write_memos "x=100,y=120,w=240,h=80,text=期限{$today}/{2000/01/01}から"
start_app
wait_for 10 window_at "100 120 240 80" || fail "note not at its place"

passed=$("$PY" -c 'import datetime; print((datetime.date.today() - datetime.date(2000, 1, 1)).days)')
menu_pick 150 150 4 0
wait_for 5 bash -c '[ -n "$(xclip -o -selection clipboard 2>/dev/null)" ]' || fail "nothing on the clipboard"
expect_eq "$(xclip -o -selection clipboard)" "期限当日/${passed}日経過から" "clipboard text"

stop_app
expect_eq "$APP_STATUS" 0 "exit status"
echo "1 passed, 0 failed"
