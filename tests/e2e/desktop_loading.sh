#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With 3000 notes the tray menu answers while the notes are still being made; a note saved
# meanwhile goes into a file that holds every note; the secret note comes when the menu shows it.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
notes=()
for i in $(seq 1 3000); do
    notes+=("x=$((200 + i * 37 % 1200)),y=$((60 + i * 53 % 800)),w=120,h=80,text=n$i")
done
notes+=("x=60,y=500,w=130,h=70,secret=1,text=hidden")
write_memos "${notes[@]}"
"$PY" "$E2E_DIR/desktop_memofile.py" dump "$DATA/Fusenpad.dat" >"$ROOT/before.txt"
# The popup menu holds the keyboard grab. (lib.sh's menu_open asks each of the 3000 windows
# for its name and class, which takes too long while they are made.)
menu_up() { "$PY" "$E2E_DIR/desktop_grabbed.py"; }
# The window in front when it is the edit window (lib.sh's new_edit_window searches them all).
edit_in_front() {
    local w
    w=$(xprop -root _NET_ACTIVE_WINDOW | awk '{print $NF}')
    xprop -id "$w" _NET_WM_NAME | grep -q '"編集"' && echo "$w"
}
# A right click on the tray icon (made anew when a tray turns up, so looked up each time).
click_tray() {
    local icon x y w h
    icon=$(tray_icon_window) || return 1
    read -r x y w h < <(geometry "$icon")
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
}
shown_notes() { { xdotool search --onlyvisible --name '^Fusenpad$' 2>/dev/null || true; } | wc -l; }

started=$SECONDS
start_app
[ $((SECONDS - started)) -le 2 ] || fail "the tray icon came $((SECONDS - started)) s after the start"
wait_for 5 click_tray || fail "no tray icon to click"
wait_for 10 menu_up || fail "no tray menu while the notes are made"
# The first item, "新規作成 ...": a note saved at once.
xdotool key Down Return
wait_for 20 edit_in_front || fail "no edit window in front from the tray menu"
xdotool type --delay 20 "saved while loading"
xdotool key ctrl+s
saved() { dump_memos >"$ROOT/after.txt" && grep -q 'saved while loading' "$ROOT/after.txt"; }
wait_for 20 saved || fail "the new note was not saved"
shown=$(shown_notes)
[ "$shown" -lt 3000 ] || fail "all notes were shown before the save: nothing was tested"

expect_eq "$(grep -c 'saved while loading' "$ROOT/after.txt")" 1 "new notes saved"
diff <(cat "$ROOT/before.txt") <(grep -v 'saved while loading' "$ROOT/after.txt") >"$ROOT/diff.txt" \
    || fail "the save during loading changed the other notes ($shown shown): $(head -n 6 "$ROOT/diff.txt")"

# Every note is made by the save (the rest are shown later): the secret one is shown by the menu.
# The window under the pointer at its place, in one query (a listing of all windows is slow).
at_secret_place() {
    local WINDOW X Y SCREEN
    xdotool mousemove 125 535
    eval "$(xdotool getmouselocation --shell)"
    [ "$(geometry "$WINDOW" | awk '{print $3, $4}')" = "130 70" ]
}
! at_secret_place || fail "the secret note was shown before the menu asked"
wait_for 5 click_tray || fail "no tray icon to click"
wait_for 10 menu_up || fail "no tray menu"
# From the last item, "Fusenpad97の終了", six up: "ｼｰｸﾚｯﾄﾒﾓ表示".
xdotool key Up Up Up Up Up Up Return
wait_for 20 at_secret_place || fail "the secret note was not shown at its place"
echo "notes shown when the new note was saved: $shown"
