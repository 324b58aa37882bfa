#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Text CP932 cannot hold, taken from the desktop clipboard into a note, is the same text on the
# clipboard again after a restart; an old note saved unchanged from the edit window keeps its
# bytes, a "&#x" typed in it included.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/commands_lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
text='café € ß 😀'
old='旧 &#x41; &#x20ac; メモ'
write_memos "x=400,y=300,w=240,h=80,text=$old"
printf '%s' "$text" | xclip -selection clipboard -i
start_app
wait_for 10 window_at "400 300 240 80" || fail "old note not at its place"

count_is() { [ "$(note_windows | wc -l)" = "$1" ]; }
menu_pick 520 340 0 2
wait_for 10 count_is 2 || fail "no note made from the clipboard"

edit_window() { xdotool search --onlyvisible --name '^編集 - ' | head -n 1 | grep .; }
menu_pick 520 340 1 0
wait_for 10 edit_window || fail "no edit window for the old note"
xdotool windowactivate --sync "$(edit_window)" >/dev/null 2>&1 || true
xdotool key ctrl+s
gone() { ! edit_window; }
wait_for 10 gone || fail "Ctrl+S did not close the edit window"
stop_app
expect_eq "$APP_STATUS" 0 "exit status"

grep -qaF "$(printf '%s' "$old" | iconv -f UTF-8 -t CP932)" "$DATA/Fusenpad.dat" \
    || fail "old note's bytes changed: $(dump_json)"
grep -qaF 'caf&#xE9; &#x20AC; &#xDF; &#x1F600;' "$DATA/Fusenpad.dat" || fail "no references in the file: $(dump_json)"
place=$(dump_json | "$PY" -c 'import json, sys
n = [o for o in json.load(sys.stdin)["objects"] if o["text"] == sys.argv[1]]
print(n[0]["pos"][0] + n[0]["size"][0] // 2, n[0]["pos"][1] + n[0]["size"][1] // 2) if n else None' "$text")
[ "$place" != None ] || fail "the file lacks the clipboard's text: $(dump_json)"

printf 'other' | xclip -selection clipboard -i
start_app
wait_for 10 count_is 2 || fail "notes not shown after the restart"
# shellcheck disable=SC2086
menu_pick $place 4 0
copied() { [ "$(xclip -o -selection clipboard)" = "$text" ]; }
wait_for 5 copied || fail "clipboard holds '$(xclip -o -selection clipboard)', not '$text'"

stop_app
expect_eq "$APP_STATUS" 0 "exit status"
echo "1 passed, 0 failed"
