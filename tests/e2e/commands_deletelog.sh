#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "削除 > ﾛｸﾞに保存" from the note menu appends the shown text to MemoLog.txt and removes the note.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/commands_lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
write_memos "x=100,y=120,w=200,h=80,text=削除する\\n2行目" "x=400,y=300,w=120,h=80,text=stays"
start_app
wait_for 10 window_at "100 120 200 80" || fail "note not at its place"

before=$(LC_ALL=C date +'%y/%m/%d %a %H:%M')
menu_pick 150 150 3 0
wait_for 5 test -s "$DATA/MemoLog.txt" || fail "no log written"
after=$(LC_ALL=C date +'%y/%m/%d %a %H:%M')
wait_for 5 bash -c "! xdotool search --onlyvisible --name '^Fusenpad$' | while read -r w; do xwininfo -id \$w; done | grep -q 'Width: 200'" \
    || fail "deleted note still shown"

# The note file was written by the test with the update time 2023-03-15 12:00.
expected() {
    printf '%s\n' "$(printf '/%.0s' $(seq 59))"
    printf '// [削除] %s   [更新] 23/03/15 Wed 12:00 //\n' "$1"
    printf '%s\n' "$(printf '/%.0s' $(seq 59))"
    printf '削除する\r\n2行目\n\n'
}
log=$(od -An -tx1 "$DATA/MemoLog.txt")
if [ "$log" != "$(expected "$before" | iconv -f UTF-8 -t CP932 | od -An -tx1)" ] &&
    [ "$log" != "$(expected "$after" | iconv -f UTF-8 -t CP932 | od -An -tx1)" ]; then
    fail "log bytes: $(iconv -f CP932 -t UTF-8 "$DATA/MemoLog.txt" | od -c | head -20)"
fi

stop_app
expect_eq "$APP_STATUS" 0 "exit status"
expect_eq "$(dump_memos | cut -d' ' -f1-4,7)" "400 300 120 80 stays" "notes saved after the deletion"
echo "1 passed, 0 failed"
