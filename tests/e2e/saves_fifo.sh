#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A FIFO in place of the memo file or the phrase file never blocks: start-up tells that the
# memo file is unreadable, moves it aside and runs; the program still ends on SIGTERM.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
mkfifo "$DATA/Fusenpad.dat" "$DATA/Fusenpad.txt"
start_app
message_box() { xdotool search --onlyvisible --name '^Fusenpad97$' | head -n 1 | grep .; }
wait_for 10 message_box || fail "no message about the unreadable memo file"
xdotool windowactivate --sync "$(message_box)" >/dev/null 2>&1 || true
xdotool key Return
gone() { ! message_box; }
wait_for 10 gone || fail "message did not close"
aside=$(ls "$DATA" | grep '^Fusenpad\.dat\.broken-' | head -n 1)
[ -n "$aside" ] && [ -p "$DATA/$aside" ] || fail "the FIFO was not set aside: $(ls -l "$DATA")"
[ -f "$DATA/Fusenpad.dat" ] || fail "no memo file written in its place"

# The edit window reads the phrase file as it opens.
open_new_edit_window
stop_app TERM
expect_eq "$APP_STATUS" 0 "exit status"
[ -p "$DATA/Fusenpad.txt" ] || fail "the phrase FIFO was touched"
