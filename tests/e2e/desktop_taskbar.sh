#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With TaskBar on the program has one taskbar entry "Fusenpad" and nothing of the main window shows.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
write_setting Common TaskBar 1
write_memos "x=100,y=120,w=160,h=88,text=one"
start_app
wait_for 10 window_at "100 120 160 88" || fail "note not shown"
one_entry() { [ "$(taskbar_entries | wc -l)" = 1 ]; }
wait_for 5 one_entry || fail "taskbar entries: $(taskbar_entries)"
entry=$(taskbar_entries)
iconic() { xprop -id "$entry" WM_STATE | grep -q 'window state: Iconic'; }
wait_for 5 iconic || fail "the main window is not minimised"
stop_app
expect_eq "$APP_STATUS" 0 "exit status"
