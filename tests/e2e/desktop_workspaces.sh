#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Notes are on every workspace by default; with AllDesktops off they stay where they were shown.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
write_memos "x=100,y=120,w=160,h=88,text=one" "x=300,y=120,w=160,h=88,text=two"
two_notes() { [ "$(note_windows | wc -l)" = 2 ]; }
desktops() {
    local w
    for w in $(note_windows); do xprop -id "$w" _NET_WM_DESKTOP | awk '{print $3}'; done | sort -u | tr '\n' ' '
}

start_app
wait_for 10 two_notes || fail "notes not shown"
expect_eq "$(desktops)" "4294967295 " "_NET_WM_DESKTOP with AllDesktops on"
current_desktop() { [ "$(xprop -root _NET_CURRENT_DESKTOP | awk '{print $3}')" = "$1" ]; }
xdotool set_desktop 1
wait_for 5 current_desktop 1 || fail "no second workspace"
sleep 0.5
two_notes || fail "notes left behind on another workspace"
stop_app
expect_eq "$APP_STATUS" 0 "exit status"

# The tray is on the first workspace only.
xdotool set_desktop 0
wait_for 5 current_desktop 0 || fail "first workspace not back"
write_setting Common AllDesktops 0
start_app
wait_for 10 two_notes || fail "notes not shown on the current workspace"
expect_eq "$(desktops)" "0 " "_NET_WM_DESKTOP with AllDesktops off"
xdotool set_desktop 1
none() { [ -z "$(note_windows)" ]; }
wait_for 5 none || fail "notes follow to another workspace with AllDesktops off"
xdotool set_desktop 0
stop_app
expect_eq "$APP_STATUS" 0 "exit status"
