#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Key grabs on a real X server. Another program holding Ctrl+H: our grab of it is refused
# silently and the other hotkeys still work; two slots with one combination: the first slot
# gets it; a hotkey works while an edit window is open; a keypad digit needs NumLock.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
HOLD="$2"
start_session

# id flags vkey: Ctrl+H; Ctrl+H again; Ctrl+Alt+M; Shift without a key; "^" (shifted on the
# US keyboard of Xvfb, so no key gives it unshifted); keypad 7, found with NumLock.
"$HOLD" 1 2 0x48 2 2 0x48 3 3 0x4D 4 4 0 5 0 0xDE 6 0 0x67 >"$ROOT/hold.log" 2>&1 &
SESSION_PIDS+=($!)
held() { grep -q '^6 ' "$ROOT/hold.log"; }
wait_for 10 held || fail "hotkey helper did not register: $(cat "$ROOT/hold.log")"
expect_eq "$(head -n 6 "$ROOT/hold.log" | tr '\n' ' ')" "1 ok 2 refused 3 ok 4 refused 5 refused 6 ok " "helper grabs"
xdotool key ctrl+alt+m
pressed() { grep -q "^$1 pressed" "$ROOT/hold.log"; }
wait_for 5 pressed 3 || fail "helper did not see Ctrl+Alt+M: $(cat "$ROOT/hold.log")"

# Keypad 7 is the digit only with NumLock; without it the key is Home for every program.
# KP_Home names the same key in both states, so xdotool adds no modifier of its own.
numlock() { xset q | grep -q "Num Lock: *$1"; }
numlock off || xdotool key Num_Lock
wait_for 5 numlock off || fail "NumLock did not switch off"
xdotool key KP_Home
sleep 0.5
! pressed 6 || fail "keypad 7 fired with NumLock off"
xdotool key Num_Lock
wait_for 5 numlock on || fail "NumLock did not switch on"
xdotool key KP_Home
wait_for 5 pressed 6 || fail "keypad 7 did not fire with NumLock on: $(cat "$ROOT/hold.log")"
xdotool key Num_Lock

# Slot 1 is held by the helper; slots 0 and 2 share Ctrl+J.
write_setting HotKey Flag0 2
write_setting HotKey VKey0 74
write_setting HotKey Flag1 2
write_setting HotKey VKey1 72
write_setting HotKey Flag2 2
write_setting HotKey VKey2 74
write_memos "x=100,y=120,w=160,h=88,text=one" "x=400,y=120,w=120,h=80,text=two"
echo -n "clipboard text" | xclip -selection clipboard
start_app
two_notes() { [ "$(note_windows | wc -l)" = 2 ]; }
wait_for 10 two_notes || fail "notes not shown"

edit_windows() { xdotool search --onlyvisible --name '^編集$' 2>/dev/null | wc -l; }
has_edits() { [ "$(edit_windows)" = "$1" ]; }
xdotool key ctrl+j
wait_for 10 has_edits 1 || fail "Ctrl+J did not open an edit window"
two_notes || fail "the second slot with Ctrl+J acted too"
xdotool key ctrl+j
wait_for 10 has_edits 2 || fail "Ctrl+J while an edit window is open did not open another"

xdotool key ctrl+h
wait_for 5 pressed 1 || fail "helper lost Ctrl+H"
sleep 0.5
two_notes || fail "Ctrl+H held by the helper reached the program"
[ ! -e "$DATA/Fusenpad.dat" ] || ! dump_memos | grep 'clipboard text' >/dev/null || fail "Ctrl+H created a note"
kill -0 "$APP_PID" || fail "program ended: $(cat "$ROOT/app.log")"
