#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "整列 > 左端揃え" lines the notes up under the topmost one, in top order, 4 pixels apart.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/commands_lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
write_memos "x=300,y=300,w=120,h=80,text=third" "x=50,y=100,w=150,h=60,text=first" \
    "x=400,y=200,w=100,h=50,text=second" "x=700,y=50,w=90,h=40,locked=1,text=locked"
start_app
wait_for 10 window_at "300 300 120 80" || fail "notes not at their places"

menu_pick 350 340 5 0
wait_for 5 window_at "50 218 120 80" || fail "not arranged: $(for w in $(note_windows); do geometry "$w"; done)"
window_at "50 100 150 60" >/dev/null || fail "the topmost note moved"
window_at "50 164 100 50" >/dev/null || fail "the second note is not 4 pixels below the first"
window_at "700 50 90 40" >/dev/null || fail "the locked note moved"

stop_app
expect_eq "$APP_STATUS" 0 "exit status"
expect_eq "$(dump_memos | cut -d' ' -f1-4,7)" \
    "$(printf '50 218 120 80 third\n50 100 150 60 first\n50 164 100 50 second\n700 50 90 40 locked')" \
    "saved places"
echo "1 passed, 0 failed"
