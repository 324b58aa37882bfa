#!/usr/bin/env bash
# A tray click opens the edit window for a new note at its default place; typed text saved
# with Ctrl+S becomes a note at (80, 80) and is in the memo file at once.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
start_app

edit_window() { xdotool search --onlyvisible --name '^編集$' | head -n 1 | grep .; }
icon=$(tray_icon_window)
read -r x y w h < <(geometry "$icon")
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
wait_for 10 edit_window || fail "no edit window after a tray click"
win=$(edit_window)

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
gone() { ! edit_window; }
wait_for 10 gone || fail "Ctrl+S did not close the edit window"

note_at_80() {
    local n
    for n in $(note_windows); do
        [ "$(geometry "$n" | awk '{print $1, $2}')" = "80 80" ] && return 0
    done
    return 1
}
wait_for 10 note_at_80 || fail "no note at 80,80: $(for n in $(note_windows); do geometry "$n"; done)"
dump_memos | grep -q 'hello e2e' || fail "memo file lacks the text: $(dump_memos)"
