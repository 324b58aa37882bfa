#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The login entry starts the program on its own folder, whatever the folder's name, under
# GLib's launcher and under dex; a folder that is gone is reported, not made anew.
#   desktop_autostart.sh PROGRAM ENTRY-WRITER
source "$(dirname "$0")/lib.sh"
FUSENPAD97="$(realpath "${1:-$FUSENPAD97}")"
WRITER=$2
start_session
entry="$XDG_CONFIG_HOME/autostart/io.github.fusenpad97.Fusenpad97.desktop"
lock="$XDG_RUNTIME_DIR/Fusenpad97.lock"

# The pid of the program the launcher started, from its lock file.
running() { [ -s "$lock" ] && kill -0 "$(head -n 1 "$lock")" 2>/dev/null; }
stop_started() {
    local pid
    pid=$(head -n 1 "$lock")
    kill -TERM "$pid"
    wait_for 10 eval '! kill -0 '"$pid" || fail "the program did not end"
}

n=0
for name in 'with space' 'dq"uote' "sq'uote" 'dollar$HOME' 'per%cent%f' 'back`tick`' 'ノート'; do
    n=$((n + 1))
    dir="$ROOT/notes/$name"
    mkdir -p "$dir"
    y=$((100 + 8 * n))
    DATA="$dir" write_memos "x=200,y=$y,w=120,h=80,text=$n"
    "$WRITER" "$FUSENPAD97" "$dir" || fail "no entry written for '$name'"
    for launcher in gio dex; do
        case $launcher in
        gio) gio launch "$entry" >"$ROOT/launch.log" 2>&1 ;;
        dex) dex "$entry" >"$ROOT/launch.log" 2>&1 ;;
        esac
        wait_for 10 window_at "200 $y 120 80" \
            || fail "$launcher: no note of folder '$name': $(cat "$ROOT/launch.log")"
        running || fail "$launcher: no running program for '$name'"
        stop_started
    done
done

# A folder that vanished: one message, no folder made, no program left running.
"$WRITER" "$FUSENPAD97" "$ROOT/notes/gone" || fail "no entry written"
dex "$entry" >"$ROOT/launch.log" 2>&1
dialog() { xdotool search --onlyvisible --name '^Fusenpad97$' | head -n 1 | grep .; }
wait_for 10 dialog || fail "no message for the missing folder: $(cat "$ROOT/launch.log")"
[ ! -e "$ROOT/notes/gone" ] || fail "the missing folder was made"
xdotool key Return
wait_for 10 eval '! running' || fail "the program went on without its folder"
