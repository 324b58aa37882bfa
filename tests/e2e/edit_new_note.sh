#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A tray click opens the edit window for a new note at its default place; typed text saved
# with Ctrl+S becomes a note at (80, 80) and is in the memo file at once.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
start_app

open_new_edit_window
win=$EDIT_WINDOW

# The outer rectangle, frame included, is the default placement.
framed() {
    local fx fy cx cy cw ch ex
    read -r cx cy cw ch < <(geometry "$win")
    ex=$(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    [ -n "$ex" ] || return 1
    read -r l r t b <<<"$ex"
    [ "$((cx - l)) $((cy - t)) $((cw + l + r)) $((ch + t + b))" = "100 100 500 418" ]
}
wait_for 5 framed || fail "edit window not at 100,100 500x418: client $(geometry "$win"), extents $(xprop -id "$win" _NET_FRAME_EXTENTS)"

xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
xdotool type --delay 20 "hello e2e"
xdotool key ctrl+s
gone() { ! new_edit_window; }
wait_for 10 gone || fail "Ctrl+S did not close the edit window"

note_at_80() {
    local n
    for n in $(note_windows); do
        [ "$(geometry "$n" | awk '{print $1, $2}')" = "80 80" ] && return 0
    done
    return 1
}
wait_for 10 note_at_80 || fail "no note at 80,80: $(for n in $(note_windows); do geometry "$n"; done)"
dump_memos | grep 'hello e2e' >/dev/null || fail "memo file lacks the text: $(dump_memos)"
