#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Started from a terminal the program says where it is; on the very first start (no memo file)
# the tray icon shows how to begin, on later starts it does not.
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
wait_for 10 grep -q 'icon is in the notification area' "$ROOT/terminal" \
    || fail "no line on where the program is: $(cat "$ROOT/terminal")"
wait_for 5 balloon || fail "no message on the first start"
expect_eq "$(grep -c fusenpad97: "$ROOT/terminal")" 1 "lines on the terminal"
stop_app

write_memos "x=100,y=120,w=160,h=88,text=one"
start_in_terminal
wait_for 10 grep -q 'icon is in the notification area' "$ROOT/terminal" || fail "no line on the second start"
sleep 1
! balloon >/dev/null || fail "the first start's message shown again"
