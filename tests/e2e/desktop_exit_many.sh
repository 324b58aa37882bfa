#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With 500 notes under the window manager, the tray menu's exit ends the program and saves the
# note moved just before.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
notes=("x=40,y=300,w=120,h=80,text=moved")
for i in $(seq 1 499); do
    notes+=("x=$((200 + i * 37 % 700)),y=$((60 + i * 53 % 600)),w=120,h=80,z=$((i % 20 == 5 ? 1 : i % 20 == 15 ? 2 : 0)),text=n$i")
done
write_memos "${notes[@]}"
start_app
all_shown() { [ "$(xdotool search --onlyvisible --name '^Fusenpad$' 2>/dev/null | wc -l)" -ge 500 ]; }
wait_for 60 all_shown || fail "not all notes shown"
# One listing of the whole tree: asking each of 500 windows on its own takes too long.
note_at() { xwininfo -root -tree | grep -E "\"Fusenpad\".* 120x80\+-?[0-9]+\+-?[0-9]+ +\+$1\+$2\$" >/dev/null; }
note_at 40 300 || fail "the note to move is not at its place"
# (40, 300) + (64, 44) is on the grid of 8
drag 100 340 64 44
wait_for 10 note_at 104 344 || fail "the note did not move"

read -r x y w h < <(geometry "$(tray_icon_window)")
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
wait_for 20 menu_open || fail "no tray menu"
read -r x y w h < <(geometry "$(menu_open)")
xdotool mousemove $((x + w / 2)) $((y + h - 10)) click 1 # the last item: "Fusenpad97の終了"
wait_app_end 60 || fail "exit from the tray menu did not end the program"
expect_eq "$APP_STATUS" 0 "exit status"
dump_memos >"$ROOT/saved.txt"
grep -q "^104 344 120 80 .* moved$" "$ROOT/saved.txt" || fail "the moved note was not saved: $(head -n 1 "$ROOT/saved.txt")"
expect_eq "$(wc -l <"$ROOT/saved.txt")" 500 "notes saved"
