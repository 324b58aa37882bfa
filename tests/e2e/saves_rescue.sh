#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The exit's save fails while the state folder is a planted link: the rescue copy goes to the
# data folder, never through the link, and the next start names it. A menu exit with the data
# folder gone and every other place blocked is called off; once the folder is back, the next
# exit saves the notes.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
export XDG_STATE_HOME="$ROOT/state" TMPDIR="$ROOT/tmp"
mkdir -p "$XDG_STATE_HOME" "$TMPDIR" "$ROOT/elsewhere"
ln -s "$ROOT/elsewhere" "$XDG_STATE_HOME/Fusenpad97"
ln -s "$ROOT/elsewhere" "$TMPDIR/Fusenpad97-$(id -u)"
ln -s "$ROOT/elsewhere" "$XDG_RUNTIME_DIR/Fusenpad97"
write_memos "x=300,y=296,w=160,h=88,text=kept"

message_box() { xdotool search --onlyvisible --name '^Fusenpad97$' | head -n 1 | grep .; }
gone() { ! message_box; }
confirm() {
    wait_for 10 message_box || fail "no message box: $1"
    xdotool windowactivate --sync "$(message_box)" >/dev/null 2>&1 || true
    xdotool key Return
    wait_for 10 gone || fail "message did not close: $1"
}

start_app
wait_for 10 window_at "300 296 160 88" || fail "note not shown"
drag 320 340 44 0
wait_for 5 window_at "344 296 160 88" || fail "note did not move"
mv "$DATA/Fusenpad.dat" "$ROOT/Fusenpad.dat.saved"
mkdir "$DATA/Fusenpad.dat"
stop_app TERM
expect_eq "$APP_STATUS" 0 "exit status after SIGTERM"
rescue=$(ls -d "$DATA"/rescue-* 2>/dev/null | head -n 1)
[ -n "$rescue" ] || fail "no rescue copy in the data folder: $(cat "$ROOT/app.log")"
"$PY" "$E2E_DIR/desktop_memofile.py" dump "$rescue/Fusenpad.dat" | grep -q '^344 296 .* kept$' \
    || fail "rescue copy lacks the moved note"
[ -z "$(ls -A "$ROOT/elsewhere")" ] || fail "written through a planted link: $(ls -A "$ROOT/elsewhere")"

# The next start names the copy; then every place is blocked and a menu exit is called off.
rmdir "$DATA/Fusenpad.dat"
mv "$ROOT/Fusenpad.dat.saved" "$DATA/Fusenpad.dat"
start_app
confirm "rescue copy at the next start"
rm -r "$rescue"
wait_for 10 window_at "300 296 160 88" || fail "note not shown after the restart"
drag 320 340 84 0
wait_for 5 window_at "384 296 160 88" || fail "note did not move after the restart: $(for n in $(note_windows); do geometry "$n"; done)"
mv "$DATA" "$ROOT/data.away"

open_tray_menu() {
    local icon x y w h
    icon=$(tray_icon_window)
    read -r x y w h < <(geometry "$icon")
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
    wait_for 10 menu_open || fail "no tray menu"
}
open_tray_menu
xdotool key Up Return
confirm "the exit called off"
sleep 0.5
kill -0 "$APP_PID" || fail "the program ended with its notes kept nowhere"
window_at "384 296 160 88" >/dev/null || fail "the note left the screen"

mv "$ROOT/data.away" "$DATA"
open_tray_menu
exit_through_menu
"$PY" "$E2E_DIR/desktop_memofile.py" dump "$DATA/Fusenpad.dat" | grep -q '^384 296 .* kept$' \
    || fail "the second exit did not save the moved note: $(dump_memos)"
[ -z "$(ls -A "$ROOT/elsewhere")" ] || fail "written through a planted link"
