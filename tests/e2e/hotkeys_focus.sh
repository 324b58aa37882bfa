#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The new-note hotkey pressed while another Qt program has the focus, with the fcitx5 input
# method running for both: the edit window comes up active and takes the typing. The taskbar
# entry and a note make the edit window one of a group the user is not working in, which the
# window manager keeps from taking the focus by itself.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
HOLDER="$2"
start_session
start_session_bus
fcitx5 --disable=all --enable=dbus,dbusfrontend,fcitx4frontend,ibusfrontend,xim,xcb,keyboard \
    >"$ROOT/fcitx5.log" 2>&1 &
SESSION_PIDS+=($!)
has_fcitx() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.ListNames | grep -q org.fcitx.Fcitx5
}
wait_for 10 has_fcitx || fail "fcitx5 did not come up: $(cat "$ROOT/fcitx5.log")"
export QT_IM_MODULE=fcitx XMODIFIERS=@im=fcitx

write_setting Common TaskBar 1
write_setting HotKey Flag0 2
write_setting HotKey VKey0 74 # Ctrl+J: new note
write_memos "x=600,y=400,w=120,h=80,text=one"
start_app
wait_for 10 window_at "600 400 120 80" || fail "note not shown"

"$HOLDER" >"$ROOT/holder.out" 2>"$ROOT/holder.err" &
SESSION_PIDS+=($!)
holder_window() { xdotool search --onlyvisible --name '^holder$' | head -n 1 | grep .; }
wait_for 10 holder_window || fail "no holder window: $(cat "$ROOT/holder.err")"
holder=$(holder_window)
xdotool windowactivate --sync "$holder"
xdotool type --delay 30 "abc"
wait_for 5 grep -qx abc "$ROOT/holder.out" || fail "the holder did not take the typing: $(cat "$ROOT/holder.out")"

xdotool key ctrl+j
edit_active() { [ "$(xdotool getwindowname "$(xdotool getactivewindow)")" = 編集 ]; }
wait_for 10 edit_active || fail "edit window not active; active: $(xdotool getwindowname "$(xdotool getactivewindow)")"
xdotool type --delay 30 "xyz"
xdotool key ctrl+s
saved() { dump_memos | grep ' xyz$' >/dev/null; }
wait_for 10 saved || fail "typed text not in the new note: $(dump_memos)"
! grep -q x "$ROOT/holder.out" || fail "typing went to the other program: $(cat "$ROOT/holder.out")"
