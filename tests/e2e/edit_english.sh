#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under an English locale the real program names its windows in English, the legacy WM_NAME
# included, and none of its windows has a Japanese name.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
E2E_LANG=en_US.UTF-8 start_session
start_app

english_edit_window() { xdotool search --onlyvisible --name '^Edit Note$' | head -n 1 | grep .; }
icon=$(tray_icon_window)
read -r x y w h < <(geometry "$icon")
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
wait_for 10 english_edit_window || fail "no edit window named 'Edit Note'; windows: $(xdotool search --name . getwindowname %@ 2>/dev/null | sort -u | tr '\n' '|')"
win=$(english_edit_window)
xprop -id "$win" WM_NAME | grep -q '"Edit Note"' || fail "WM_NAME: $(xprop -id "$win" WM_NAME)"

names=$(xdotool search --pid "$APP_PID" --name . getwindowname %@ 2>/dev/null || true)
[ -n "$names" ] || fail "no named window of the program"
if LC_ALL=C grep -q '[^ -~]' <<<"$names"; then
    fail "a window name is not English: $(tr '\n' '|' <<<"$names")"
fi
stop_app
echo "ok"
