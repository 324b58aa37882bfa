#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The same note edited here (its edit window open while another program replaces the file) and
# there: after Ctrl+S the file holds both texts, the other one marked as the other version.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sync_lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
write_memos "x=96,y=96,w=160,h=80,text=base"
start_app
wait_for 10 window_at "96 96 160 80" || fail "note not shown"
edit_window() { xdotool search --onlyvisible --name '^編集 - ' | head -n 1 | grep .; }
xdotool mousemove 170 130 click --repeat 2 --delay 80 1
wait_for 10 edit_window || fail "no edit window after a double click on the note"
replace_memos "x=96,y=96,w=160,h=80,text=edited there"
# Past the quiet second after the replace, so that the open window meets the merge too.
sleep 2
xdotool windowactivate --sync "$(edit_window)" >/dev/null 2>&1 || true
xdotool key ctrl+a
xdotool type --delay 20 "edited here"
xdotool key ctrl+s
wait_for 10 eval '! edit_window' || fail "the edit window did not close"
texts=$(memo_texts)
grep -qx "edited here" <<<"$texts" || fail "our text is not in the file: $texts"
grep -qx "（別の版 [0-9]\{4\}/[0-9][0-9]/[0-9][0-9] [0-9][0-9]:[0-9][0-9]） / edited there" <<<"$texts" \
    || fail "their text is not in the file as the other version: $texts"
expect_eq "$(wc -l <<<"$texts")" 2 "notes in the file"
stop_app
expect_eq "$APP_STATUS" 0 "exit status"
# Told once, without a box to close.
expect_eq "$(grep -c '1件のﾒﾓを両方の版で残しました' "$ROOT/app.log")" 1 "notices of the two versions"
