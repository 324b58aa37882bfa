#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A dialog the window manager minimised (openbox offers it on every dialog) comes back, active,
# at a tray click, a hotkey and a click on a note, instead of leaving the program busy and unreachable.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
write_memos "x=100,y=120,w=160,h=88,text=near"
write_setting HotKey Flag3 2
write_setting HotKey VKey3 75 # Ctrl+K: bring the notes to the front
start_app

sheet_any() { xdotool search --name '^ｵﾌﾟｼｮﾝ$' 2>/dev/null | head -n 1 | grep .; }
sheet() { xdotool search --onlyvisible --name '^ｵﾌﾟｼｮﾝ$' 2>/dev/null | head -n 1 | grep .; }
hidden() { ! sheet >/dev/null; }
active_sheet() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$SHEET" ]; }
edit_windows() { xdotool search --onlyvisible --name '^編集$' 2>/dev/null | wc -l; }
icon=$(tray_icon_window)
read -r x y w h < <(geometry "$icon")
tray_click() { xdotool mousemove $((x + w / 2)) $((y + h / 2)) click "$1"; }
minimise() {
    xdotool windowminimize "$SHEET"
    wait_for 5 hidden || fail "the window manager did not minimise the sheet"
}

tray_click 3
sleep 0.5
xdotool key Up Up Return
wait_for 5 sheet || fail "the options sheet did not open"
SHEET=$(sheet)

minimise
tray_click 1
wait_for 5 sheet || fail "a tray click did not bring the minimised sheet back"
wait_for 5 active_sheet || fail "the sheet came back inactive"
expect_eq "$(edit_windows)" 0 "edit windows opened by the tray click"

minimise
xdotool mousemove 150 150 click 1
wait_for 5 sheet || fail "a click on a note did not bring the minimised sheet back"
wait_for 5 active_sheet || fail "the sheet came back inactive after the note click"

minimise
xdotool key ctrl+k
wait_for 5 sheet || fail "a hotkey did not bring the minimised sheet back"

xdotool windowactivate --sync "$SHEET" >/dev/null 2>&1 || true
xdotool key Escape
gone() { ! sheet_any >/dev/null; }
wait_for 5 gone || fail "the options sheet did not close"
tray_click 1
wait_for 10 test "$(edit_windows)" = 1 || fail "the program stayed busy after the sheet closed"
kill -0 "$APP_PID" || fail "program ended: $(cat "$ROOT/app.log")"
