#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A note saved with Ctrl+S while the memo file's name is taken by a folder: the error box comes,
# and once the folder is gone the exit writes every note. Then SIGTERM while saving is impossible
# ends the program without waiting on a box and leaves a rescue copy in $XDG_STATE_HOME.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
write_memos "x=300,y=296,w=160,h=88,text=kept"
start_app
wait_for 10 window_at "300 296 160 88" || fail "note not shown"
mv "$DATA/Fusenpad.dat" "$ROOT/Fusenpad.dat.old"
mkdir "$DATA/Fusenpad.dat"

message_box() { xdotool search --onlyvisible --name '^Fusenpad97$' | head -n 1 | grep .; }
open_new_edit_window
xdotool windowactivate --sync "$EDIT_WINDOW" >/dev/null 2>&1 || true
xdotool type --delay 20 "unsaved at first"
xdotool key ctrl+s
wait_for 10 message_box || fail "no save-error box"
xdotool windowactivate --sync "$(message_box)" >/dev/null 2>&1 || true
xdotool key Return
gone() { ! message_box; }
wait_for 10 gone || fail "save-error box did not close"

rmdir "$DATA/Fusenpad.dat"
stop_app TERM
expect_eq "$APP_STATUS" 0 "exit status"
expect_eq "$(dump_memos | awk '{print $NF}' | sort | tr '\n' ' ')" "first kept " "notes after the exit"
[ ! -e "$HOME/.local/state/Fusenpad97" ] || fail "rescue copy after a successful save"

# Now the exit's save fails: a moved note must survive in the rescue copy.
start_app
wait_for 10 window_at "300 296 160 88" || fail "note not shown after the restart"
drag 320 340 44 0
wait_for 5 window_at "344 296 160 88" || fail "note did not move: $(for n in $(note_windows); do geometry "$n"; done)"
mv "$DATA/Fusenpad.dat" "$ROOT/Fusenpad.dat.saved"
mkdir "$DATA/Fusenpad.dat"
kill -TERM "$APP_PID"
ended() { ! kill -0 "$APP_PID"; }
wait_for 10 ended || fail "SIGTERM did not end the program (a box waiting?)"
APP_STATUS=0
wait "$APP_PID" || APP_STATUS=$?
APP_PID=
expect_eq "$APP_STATUS" 0 "exit status after SIGTERM"
rescue=$(ls -d "$HOME"/.local/state/Fusenpad97/rescue-* 2>/dev/null | head -n 1)
[ -n "$rescue" ] || fail "no rescue copy; log: $(cat "$ROOT/app.log")"
grep -q "$rescue" "$ROOT/app.log" || fail "stderr does not say where the rescue copy is: $(cat "$ROOT/app.log")"
[ -s "$rescue/MemoStyl.dat" ] || fail "rescue copy lacks the styles"
"$PY" "$E2E_DIR/desktop_memofile.py" dump "$rescue/Fusenpad.dat" | grep '^344 296 .* kept$' >/dev/null \
    || fail "rescue copy lacks the moved note: $("$PY" "$E2E_DIR/desktop_memofile.py" dump "$rescue/Fusenpad.dat")"

# The next start says where the rescue copy is.
rmdir "$DATA/Fusenpad.dat"
mv "$ROOT/Fusenpad.dat.saved" "$DATA/Fusenpad.dat"
start_app
wait_for 10 message_box || fail "no message about the rescue copy at the next start"
box=$(message_box)
xprop -id "$box" WM_NAME >/dev/null
xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
xdotool key Return
wait_for 10 gone || fail "rescue message did not close"
stop_app TERM
expect_eq "$APP_STATUS" 0 "exit status"
