#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "削除 > 廃棄" keeps the whole record in MemoTrash.dat; the tray menu's restore dialog brings it back
# unchanged and empties the trash.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/commands_lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
write_memos "x=100,y=120,w=200,h=80,frame=3,locked=1,z=1,back=0xC0FFC0,textcolor=0x800000,text=戻す\\n2行目" \
    "x=400,y=300,w=120,h=80,text=stays"
start_app
wait_for 10 window_at "100 120 200 80" || fail "note not at its place"
records() { "$FUSENPAD_TOOL" dump "$1" | "$PY" -c 'import json, sys
print("\n".join(sorted(json.dumps(o, sort_keys=True) for o in json.load(sys.stdin)["objects"])))'; }
before=$(records "$DATA/Fusenpad.dat")

menu_pick 150 150 3 1
gone() { ! window_at "100 120 200 80"; }
wait_for 5 gone || fail "deleted note still shown"
wait_for 5 test -s "$DATA/MemoTrash.dat" || fail "no trash file"
trashed=$(records "$DATA/MemoTrash.dat")
echo "$before" | grep -qxF "$trashed" || fail "trash record differs: $trashed"

icon=$(tray_icon_window)
read -r x y w h < <(geometry "$icon")
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
wait_for 10 menu_open || fail "no tray menu"
xdotool key Up Up Up Up Return # "削除したﾒﾓを元に戻す ..." above ﾍﾙﾌﾟ, ｵﾌﾟｼｮﾝ and the exit
dialog() { xdotool search --onlyvisible --name '^削除したﾒﾓを元に戻す$' | head -n 1 | grep .; }
wait_for 10 dialog || fail "no restore dialog"
xdotool windowactivate --sync "$(dialog)" key Return # the newest deletion is chosen
wait_for 5 window_at "100 120 200 80" || fail "restored note not at its place"
xdotool key Escape
wait_for 5 bash -c "! xdotool search --onlyvisible --name '^削除したﾒﾓを元に戻す$'" || fail "dialog stays open"
left=$(records "$DATA/MemoTrash.dat")
expect_eq "$left" "" "trash after restoring"

stop_app
expect_eq "$APP_STATUS" 0 "exit status"
after=$(records "$DATA/Fusenpad.dat")
expect_eq "$after" "$before" "records after restoring"
