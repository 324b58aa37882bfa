#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With IMEMode=1 the edit window switches fcitx5 on for its own input context once that
# context has the focus, and off again when it closes; another program's text field that had
# the focus before is left alone. fcitx5 with anthy runs on a private session bus.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
PEER="$2"
start_session

bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
SESSION_PIDS+=("$(sed -n 2p <<<"$bus")")
mkdir -p "$XDG_CONFIG_HOME/fcitx5"
cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<PROFILE
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=anthy

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=anthy
Layout=

[GroupOrder]
0=Default
PROFILE
fcitx5 --disable=all --enable=anthy,keyboard,dbus,dbusfrontend,xcb >"$ROOT/fcitx5.log" 2>&1 &
SESSION_PIDS+=($!)
fcitx_up() { fcitx5-remote >/dev/null 2>&1; }
wait_for 10 fcitx_up || fail "fcitx5 did not start: $(cat "$ROOT/fcitx5.log")"
export QT_IM_MODULE=fcitx
"$PEER" >"$ROOT/peer.log" 2>&1 &
SESSION_PIDS+=($!)
peer() { xdotool search --onlyvisible --name '^ime peer$' | head -n 1 | grep .; }
wait_for 10 peer || fail "the other program did not show: $(cat "$ROOT/peer.log")"
xdotool windowactivate --sync "$(peer)" >/dev/null 2>&1 || true
state_is() { [ "$(fcitx5-remote)" = "$1" ]; }
wait_for 10 state_is 1 || fail "the other program's field has no input context: $(fcitx5-remote)"

write_setting Common IMEMode 1
start_app
for round in 1 2; do
    open_new_edit_window
    wait_for 5 state_is 2 || fail "round $round: input method not on in the edit window: $(fcitx5-remote)"
    # Typed keys go through anthy: the note gets kana, not the Latin letters.
    xdotool type --delay 30 "ka"
    xdotool key Return
    sleep 0.3
    xdotool key ctrl+s
    gone() { ! new_edit_window; }
    wait_for 5 gone || fail "round $round: edit window did not close"
    # The focus goes back to the other program, whose input method stayed off.
    wait_for 5 state_is 1 || fail "round $round: input method not off after close: $(fcitx5-remote)"
done
[ "$(xdotool getactivewindow)" = "$(peer)" ] || fail "the other program does not have the focus back"
xdotool type --delay 30 "ka"
sleep 0.3
state_is 1 || fail "the other program's input method was switched on"
dump_memos | grep 'か' >/dev/null || fail "no kana in the notes: $(dump_memos)"
kill -0 "$APP_PID" || fail "program ended: $(cat "$ROOT/app.log")"
