#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Started from a terminal the program says where it is; on the very first start (no memo file)
# the tray icon shows how to begin, and a click on that message is one on the icon; on later
# starts it does not show.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="$(realpath "${1:-$FUSENPAD97}")"
start_session
# A window of the program beside its icon, its main window and its notes: the tray's message.
balloon() {
    local w
    for w in $(xdotool search --onlyvisible --classname '^fusenpad97$'); do
        [ "$(xdotool getwindowname "$w")" = Fusenpad ] && continue
        [ "$(geometry "$w" | awk '{print ($3 > 100 && $4 > 20)}')" = 1 ] && echo "$w" && return 0
    done
    return 1
}
start_in_terminal() {
    script -qfec "$(printf '%q ' "$FUSENPAD97" --data-dir "$DATA")" "$ROOT/terminal" >/dev/null 2>&1 &
    APP_PID=$!
}
start_in_terminal
wait_for 10 grep -q '通知領域のｱｲｺﾝで動いています' "$ROOT/terminal" \
    || fail "no line on where the program is: $(cat "$ROOT/terminal")"
wait_for 5 balloon || fail "no message on the first start"
expect_eq "$(grep -c fusenpad97: "$ROOT/terminal")" 1 "lines on the terminal"
# A click on the message is the click on the icon it asks for.
read -r x y w h < <(geometry "$(balloon)")
xdotool mousemove $((x + w / 2)) $((y + h * 3 / 4)) click 1
wait_for 10 new_edit_window || fail "a click on the message opened no edit window"
stop_app

write_memos "x=100,y=120,w=160,h=88,text=one"
start_in_terminal
wait_for 10 grep -q '通知領域のｱｲｺﾝで動いています' "$ROOT/terminal" || fail "no line on the second start"
sleep 1
! balloon >/dev/null || fail "the first start's message shown again"
