#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program keeps its files in $XDG_DATA_HOME/Fusenpad97 or the folder of --data-dir, whatever
# its working directory; a missing data folder is created private (0700).
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
FUSENPAD97="$(realpath "$FUSENPAD97")"
mode() { stat -c %a "$1"; }
run_in() { # DIR ARG...: starts the program with DIR as its working directory
    local dir=$1
    shift
    (cd "$dir" && exec "$FUSENPAD97" "$@") >>"$ROOT/app.log" 2>&1 &
    APP_PID=$!
    wait_for 10 tray_icon_window || fail "no tray icon; log: $(cat "$ROOT/app.log")"
}

decoy="$DATA"
write_memos "x=500,y=400,w=120,h=80,text=decoy"
export XDG_DATA_HOME="$ROOT/xdg/share"
run_in "$decoy"
expect_eq "$(mode "$XDG_DATA_HOME/Fusenpad97")" 700 "mode of the created data directory"
stop_app
expect_eq "$APP_STATUS" 0 "exit status"

# The memo file in the working directory is not the program's.
DATA="$XDG_DATA_HOME/Fusenpad97"
write_memos "x=100,y=120,w=160,h=88,text=kept"
run_in "$decoy"
wait_for 10 window_at "100 120 160 88" || fail "the data directory's note is not shown"
expect_eq "$(note_windows | wc -l)" 1 "notes on the desktop (the working directory's too?)"
drag 160 160 44 0
wait_for 5 window_at "144 120 160 88" || fail "note did not move"
stop_app
expect_eq "$(dump_memos | cut -d' ' -f1-2)" "144 120" "place saved in the data directory"

# --data-dir wins over XDG_DATA_HOME; a relative one is taken from the working directory.
run_in "$ROOT" --data-dir rel/notes
expect_eq "$(mode "$ROOT/rel/notes")" 700 "mode of the --data-dir folder"
stop_app
expect_eq "$APP_STATUS" 0 "exit status"
DATA="$ROOT/rel/notes"
write_memos "x=300,y=300,w=120,h=80,text=elsewhere"
run_in "$ROOT" --data-dir rel/notes
wait_for 10 window_at "300 300 120 80" || fail "the --data-dir folder's note is not shown"
expect_eq "$(note_windows | wc -l)" 1 "notes on the desktop (the XDG folder's too?)"
stop_app
