#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A sparse 300 MiB memo file whose first bytes hold two notes: start-up shows them and renames
# the file aside (no room taken). A kill while the message waits leaves the next start telling
# it again; once confirmed, later starts are silent.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
write_memos "x=100,y=120,w=160,h=88,text=one" "x=400,y=120,w=120,h=80,text=two"
truncate -s 300M "$DATA/Fusenpad.dat"

message_box() { xdotool search --onlyvisible --name '^Fusenpad97$' | head -n 1 | grep .; }
gone() { ! message_box; }
both_notes() { window_at "100 120 160 88" >/dev/null && window_at "400 120 120 80" >/dev/null; }

start_app
wait_for 20 message_box || fail "no message about the damaged memo file; log: $(cat "$ROOT/app.log")"
wait_for 10 both_notes || fail "the notes before the size limit are not shown"
aside=$(ls "$DATA" | grep '^Fusenpad\.dat\.broken-' | head -n 1)
[ -n "$aside" ] || fail "nothing set aside: $(ls -l "$DATA")"
expect_eq "$(stat -c %s "$DATA/$aside")" $((300 << 20)) "size of the file set aside"
used=$(du -s --block-size=1M "$DATA" | cut -f1)
[ "$used" -lt 5 ] || fail "the damaged file was copied: $used MiB used"
expect_eq "$(dump_memos | awk '{print $NF}' | tr '\n' ' ')" "one two " "notes written under the name"

# Killed before the user confirmed: the next start tells again.
stop_app KILL
[ -e "$DATA/Fusenpad.dat.recovering" ] || fail "no journal of the unfinished recovery"
start_app
wait_for 20 message_box || fail "the next start after the kill did not tell where the original is"
wait_for 10 both_notes || fail "notes not shown after the kill"
xdotool windowactivate --sync "$(message_box)" >/dev/null 2>&1 || true
xdotool key Return
wait_for 10 gone || fail "message did not close"
[ ! -e "$DATA/Fusenpad.dat.recovering" ] || fail "journal left after the user was told"
expect_eq "$(ls "$DATA" | grep -c '^Fusenpad\.dat\.broken-')" 1 "files set aside"
stop_app TERM
expect_eq "$APP_STATUS" 0 "exit status"

# Told once: a later start shows the notes without a box.
start_app
wait_for 10 both_notes || fail "notes not shown at the third start"
sleep 1
gone || fail "a box at the third start"
stop_app TERM
expect_eq "$APP_STATUS" 0 "exit status"
