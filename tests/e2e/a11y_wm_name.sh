#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a locale that is not UTF-8 a Japanese window title still reaches WM_NAME readably, as
# compound text (編集 in JIS X 0208), so that taskbars that read only WM_NAME and xdotool find it.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
export LANG=C.UTF-8 LC_ALL=C.UTF-8 # for xdotool and xprop
start_session
write_memos "x=100,y=120,w=200,h=120,text=one"
LANG=C LC_ALL=C start_app
wait_for 10 window_at "100 120 200 120" || fail "note not shown"
open_new_edit_window
name=$(xprop -id "$EDIT_WINDOW" -f WM_NAME 8x WM_NAME)
expect_eq "$name" "WM_NAME(COMPOUND_TEXT) = 0x1b, 0x24, 0x28, 0x42, 0x4a, 0x54, 0x3d, 0x38" "WM_NAME of the edit window"
expect_eq "$(xprop -id "$EDIT_WINDOW" WM_NAME)" 'WM_NAME(COMPOUND_TEXT) = "編集"' "WM_NAME as read"
