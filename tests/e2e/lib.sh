# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for end-to-end tests: source this from a script that runs under tests/e2e/xvfb.sh
# (a virtual display of its own for each test).
#
#   start_session [--no-tray]  private HOME, config and runtime dirs, no session bus; openbox and trayer
#   start_tray             starts trayer (again); TRAY_PID = its pid
#   write_memos NOTE...    writes $DATA/Fusenpad.dat (see desktop_memofile.py)
#   write_setting S K V    one value into the program's settings file
#   start_app              starts $FUSENPAD97 on the data directory $DATA, APP_PID = its pid
#   wait_for SECONDS CMD   polls CMD until it succeeds
#   note_windows           ids of the mapped note windows
#   fallback_window        the program's own window where there is no tray
#   menu_open              a popup menu of the program is shown (prints its id)
#   exit_through_menu      picks the shown menu's exit item and waits for a clean end
#   taskbar_entries        windows named "Fusenpad" the window manager would list in a taskbar
#   geometry ID            "x y w h" of a window on the screen
#   pixel X Y              "r g b" of a screen pixel
#   drag X Y DX DY         drags with the left button in small steps
#   stop_app [SIGNAL]      SIGTERM (or the given signal) and wait; APP_STATUS = exit status
#   wait_app_end SECONDS   waits until the program has ended by itself; APP_STATUS = exit status
#   open_new_edit_window   tray click, EDIT_WINDOW = the new edit window
#   start_session_bus      a private session bus for the program and its peers
#   stop_session           ends everything this session started
set -euo pipefail

E2E_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
PY=/usr/bin/python3
FUSENPAD97="${FUSENPAD97:-$E2E_DIR/../../build/fusenpad97}"
SESSION_PIDS=()
TRAY_PID=
TRAY_PANEL=
APP_PID=
APP_STATUS=

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

wait_for() {
    local timeout=$1
    shift
    local end=$((SECONDS + timeout))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1
    done
}

start_session() {
    [ -n "${DISPLAY:-}" ] || fail "no DISPLAY: run under xvfb-run -a"
    ROOT="$(mktemp -d)"
    export HOME="$ROOT/home" XDG_CONFIG_HOME="$ROOT/config" XDG_RUNTIME_DIR="$ROOT/runtime"
    export XDG_DATA_HOME="$ROOT/home/.local/share" XDG_CACHE_HOME="$ROOT/home/.cache"
    export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
    unset QT_QPA_PLATFORM SESSION_MANAGER LC_ALL LC_MESSAGES
    # The Japanese interface, whatever the runner's locale, unless a test sets E2E_LANG.
    if [ -n "${E2E_LANG:-}" ]; then
        export LANG="$E2E_LANG"
        unset LANGUAGE
    else
        export LANGUAGE=ja
    fi
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$ROOT/data"
    chmod 0700 "$XDG_RUNTIME_DIR"
    DATA="$ROOT/data"
    trap stop_session EXIT
    openbox --sm-disable --startup true >"$ROOT/openbox.log" 2>&1 &
    SESSION_PIDS+=($!)
    wait_for 10 xprop -root _NET_SUPPORTING_WM_CHECK || fail "openbox did not start: $(cat "$ROOT/openbox.log")"
    [ "${1:-}" = --no-tray ] || start_tray
}

start_tray() {
    # Now and then the window manager never maps the panel of a trayer that started while it was
    # still settling; a new trayer is then mapped at once.
    local attempt pid
    for attempt in 1 2 3; do
        trayer --edge top --align right --widthtype pixel --width 96 --heighttype pixel --height 32 \
            --SetDockType true --SetPartialStrut false --transparent false >"$ROOT/trayer.log" 2>&1 &
        pid=$!
        wait_for 5 tray_managed && break
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        pid=
    done
    [ -n "$pid" ] || fail "trayer did not start: $(cat "$ROOT/trayer.log")"
    SESSION_PIDS+=("$pid")
    TRAY_PID=$pid
}

# Sets TRAY_PANEL once the window manager has taken the panel: until then the panel is
# unmapped for a moment when it is put into its frame, and a search then finds nothing.
tray_managed() {
    local w
    w=$(xdotool search --onlyvisible --name '^panel$' | head -n 1)
    [ -n "$w" ] && xprop -id "$w" WM_STATE 2>/dev/null | grep -q 'window state: Normal' && TRAY_PANEL=$w
}

stop_session() {
    local rc=$?
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
        kill -TERM "$APP_PID" 2>/dev/null || true
        wait "$APP_PID" 2>/dev/null || true
    fi
    for pid in "${SESSION_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    SESSION_PIDS=()
    # A client's input-method plugin may still be writing its folder under the config dir.
    local try
    for try in 1 2 3; do
        [ -z "${ROOT:-}" ] || [ ! -e "$ROOT" ] || rm -rf "$ROOT" 2>/dev/null || sleep 0.2
    done
    return $rc
}

# A private session bus at $XDG_RUNTIME_DIR/bus, for the program and the peers a test starts.
start_session_bus() {
    dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" >"$ROOT/dbus.log" 2>&1 &
    SESSION_PIDS+=($!)
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
    wait_for 10 test -S "$XDG_RUNTIME_DIR/bus" || fail "no session bus: $(cat "$ROOT/dbus.log")"
}

write_memos() {
    "$PY" "$E2E_DIR/desktop_memofile.py" write "$DATA/Fusenpad.dat" "$@"
}

dump_memos() {
    "$PY" "$E2E_DIR/desktop_memofile.py" dump "$DATA/Fusenpad.dat"
}

write_setting() {
    local file="$XDG_CONFIG_HOME/Orven/Fusenpad97.ini"
    mkdir -p "$(dirname "$file")"
    printf '[%s]\n%s=%s\n' "$1" "$2" "$3" >>"$file"
}

start_app() {
    FUSENPAD97="$(realpath "$FUSENPAD97")"
    "$FUSENPAD97" --data-dir "$DATA" >"$ROOT/app.log" 2>&1 &
    APP_PID=$!
    [ -z "$TRAY_PID" ] || wait_for 10 tray_icon_window || fail "no tray icon appeared; log: $(cat "$ROOT/app.log")"
}

stop_app() {
    kill -"${1:-TERM}" "$APP_PID"
    APP_STATUS=0
    wait "$APP_PID" || APP_STATUS=$?
    APP_PID=
}

wait_app_end() {
    local end=$((SECONDS + $1))
    while kill -0 "$APP_PID" 2>/dev/null; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1
    done
    APP_STATUS=0
    wait "$APP_PID" || APP_STATUS=$?
    APP_PID=
}

drag() {
    xdotool mousemove "$1" "$2" mousedown 1
    local i
    for i in 1 2 3 4; do
        xdotool mousemove "$(($1 + $3 * i / 4))" "$(($2 + $4 * i / 4))"
    done
    xdotool mouseup 1
}

# The trayer panel and the icon embedded in it.
tray_window() {
    # The panel found at the start: a search goes through every window, slow with thousands of notes.
    if [ -n "$TRAY_PANEL" ] && [[ "$(xwininfo -id "$TRAY_PANEL" 2>/dev/null)" == *"Map State: IsViewable"* ]]; then
        echo "$TRAY_PANEL"
        return 0
    fi
    xdotool search --onlyvisible --name '^panel$' | head -n 1 | grep .
}
tray_icon_window() {
    # The program's own icon: another one in the tray (an input method's) may come first.
    local panel child w
    panel=$(tray_window) || return 1
    for child in $(children "$panel"); do
        for w in $(children "$child"); do
            if [ "$(xwininfo -id "$w" | awk '/Map State/{print $3}')" = IsViewable ] \
                && [ "$(geometry "$w" | awk '{print ($3 > 1 && $4 > 1)}')" = 1 ] \
                && { [ -z "$APP_PID" ] || [ "$(xprop -id "$w" _NET_WM_PID | awk '{print $3}')" = "$APP_PID" ]; }; then
                echo "$w"
                return 0
            fi
        done
    done
    return 1
}
children() {
    xwininfo -children -id "$1" | awk '/^ +0x[0-9a-f]+ /{print $1}'
}

# A popup menu of the program: a window of its class taller than any note, not its own
# main or fallback window.
menu_open() {
    local m
    for m in $(xdotool search --onlyvisible --classname '^fusenpad97$'); do
        case "$(xdotool getwindowname "$m")" in Fusenpad | Fusenpad97) continue ;; esac
        [ "$(geometry "$m" | awk '{print ($4 > 100)}')" = 1 ] && echo "$m" && return 0
    done
    return 1
}

# Picks the menu's last item, "Fusenpad97の終了", and waits for the program to end with status 0.
exit_through_menu() {
    xdotool key Up Return
    wait_for 10 eval '! kill -0 "$APP_PID"' || fail "exit from the menu did not end the program"
    local status=0
    wait "$APP_PID" || status=$?
    APP_PID=
    expect_eq "$status" 0 "exit status"
}

# The window the program shows where there is no notification area.
fallback_window() {
    xdotool search --onlyvisible --name '^Fusenpad97$' 2>/dev/null | head -n 1 | grep .
}

note_windows() {
    local w
    for w in $(xdotool search --onlyvisible --name '^Fusenpad$' 2>/dev/null); do
        # The main frame is a single pixel; notes are at least 15 x 15.
        if [ "$(geometry "$w" | awk '{print ($3 >= 15 && $4 >= 15)}')" = 1 ]; then
            echo "$w"
        fi
    done
}

taskbar_entries() {
    local w
    for w in $(xprop -root _NET_CLIENT_LIST | sed 's/^[^#]*#//; s/,/ /g'); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = Fusenpad ] || continue
        xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || echo "$w"
    done
}

geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4}/Absolute upper-left Y/{y=$4}/Width:/{w=$2}/Height:/{h=$2}END{print x, y, w, h}'
}

window_at() {
    # the note whose rectangle is exactly "x y w h"
    local w
    for w in $(note_windows); do
        [ "$(geometry "$w")" = "$1" ] && echo "$w" && return 0
    done
    return 1
}

screenshot() {
    import -window root "$ROOT/shot.png"
}

pixel() {
    "$PY" -c 'import sys; from PIL import Image; im = Image.open(sys.argv[1]).convert("RGB"); print(*im.getpixel((int(sys.argv[2]), int(sys.argv[3]))))' \
        "$ROOT/shot.png" "$1" "$2"
}

expect_eq() {
    [ "$1" = "$2" ] || fail "${3:-value}: expected '$2', got '$1'"
}

# The edit window for a new note, opened by a left click on the tray icon: EDIT_WINDOW = its id.
new_edit_window() {
    xdotool search --onlyvisible --name '^(編集|Edit Note)$' | head -n 1 | grep .
}
open_new_edit_window() {
    local icon x y w h
    icon=$(tray_icon_window)
    read -r x y w h < <(geometry "$icon")
    # Above the middle, where the first start's message points its arrow and may lie over the icon.
    xdotool mousemove $((x + w / 2)) $((y + h / 4)) click 1
    wait_for 10 new_edit_window || fail "no edit window after a tray click"
    EDIT_WINDOW=$(new_edit_window)
}
