#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The busy state in the real program: while an edit window or the options sheet is open, a
# tray click does nothing, until the last of them closes. An edit window opened by a hotkey
# while the sheet is open takes typing.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
write_setting HotKey Flag0 2
write_setting HotKey VKey0 74 # Ctrl+J: a new note
start_app

edit_windows() { xdotool search --onlyvisible --name '^編集$' 2>/dev/null; }
has_edits() { [ "$(edit_windows | wc -l)" = "$1" ]; }
sheet() { xdotool search --onlyvisible --name '^ｵﾌﾟｼｮﾝ$' 2>/dev/null | head -n 1 | grep .; }
icon=$(tray_icon_window)
read -r x y w h < <(geometry "$icon")
tray_click() { xdotool mousemove $((x + w / 2)) $((y + h / 4)) click "$1"; }
save_in() { # window, text
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    xdotool type --delay 20 "$2"
    xdotool key ctrl+s
}

# Two edit windows; closing one keeps the program busy.
xdotool key ctrl+j
wait_for 10 has_edits 1 || fail "Ctrl+J did not open an edit window"
xdotool key ctrl+j
wait_for 10 has_edits 2 || fail "a second Ctrl+J did not open another edit window"
save_in "$(edit_windows | head -n 1)" "first"
wait_for 5 has_edits 1 || fail "the saved edit window did not close"
tray_click 1
sleep 0.5
has_edits 1 || fail "a tray click acted while an edit window was open"
save_in "$(edit_windows)" "second"
wait_for 5 has_edits 0 || fail "the second edit window did not close"

# The options sheet from the tray menu (second item from the bottom), then a hotkey.
tray_click 3
sleep 0.5
xdotool key Up Up Return
wait_for 5 sheet || fail "the options sheet did not open"
xdotool key ctrl+j
wait_for 10 has_edits 1 || fail "Ctrl+J beside the options sheet did not open an edit window"
save_in "$(edit_windows)" "beside the sheet"
wait_for 5 has_edits 0 || fail "the edit window beside the sheet did not close"
notes=$(dump_memos | cut -d' ' -f7- | sort | tr '\n' '|')
expect_eq "$notes" "beside the sheet|first|second|" "texts of the notes"
sheet >/dev/null || fail "the options sheet went away"
tray_click 1
sleep 0.5
has_edits 0 || fail "a tray click acted while the options sheet was open"

xdotool windowactivate --sync "$(sheet)" >/dev/null 2>&1 || true
xdotool key Escape
gone() { ! sheet; }
wait_for 5 gone || fail "the options sheet did not close"
tray_click 1
wait_for 10 has_edits 1 || fail "a tray click did nothing after the last window closed"
kill -0 "$APP_PID" || fail "program ended: $(cat "$ROOT/app.log")"
