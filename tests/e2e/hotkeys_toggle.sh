#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Slot 2 set to Ctrl+H in the settings: each press alternately hides all notes and shows the
# normal ones, whatever the state of NumLock and CapsLock.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
write_setting HotKey Flag2 2
write_setting HotKey VKey2 72
write_memos "x=100,y=120,w=160,h=88,text=one" "x=400,y=120,w=120,h=80,text=two" \
    "x=600,y=300,w=120,h=80,secret=1,text=secret"
start_app
two_notes() { [ "$(note_windows | wc -l)" = 2 ]; }
no_notes() { [ "$(note_windows | wc -l)" = 0 ]; }
wait_for 10 two_notes || fail "notes not shown"

xdotool key ctrl+h
wait_for 5 no_notes || fail "Ctrl+H did not hide the notes"
xdotool key ctrl+h
wait_for 5 two_notes || fail "second Ctrl+H did not show the normal notes"
window_at "100 120 160 88" >/dev/null || fail "first note not back at its place"

xdotool key Num_Lock
xdotool key ctrl+h
wait_for 5 no_notes || fail "Ctrl+H with NumLock on did not hide the notes"
xdotool key Num_Lock Caps_Lock
xdotool key ctrl+h
wait_for 5 two_notes || fail "Ctrl+H with CapsLock on did not show the notes"
xdotool key Caps_Lock

# Another modifier is another combination.
xdotool key ctrl+shift+h
sleep 0.5
two_notes || fail "Ctrl+Shift+H acted as Ctrl+H"
kill -0 "$APP_PID" || fail "program ended: $(cat "$ROOT/app.log")"
