#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# At a fractional screen scale a note's size is its stored size scaled and rounded, not one
# pixel short from rounded edges: 200 x 120 at 1.5 is 300 x 180.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
export QT_SCALE_FACTOR=1.5
write_memos "x=100,y=120,w=200,h=120,text=one" "x=400,y=300,w=120,h=80,text=two"
start_app
wait_for 10 window_at "150 180 300 180" || fail "200 x 120 note at 1.5: $(for w in $(note_windows); do geometry "$w"; done)"
wait_for 10 window_at "600 450 180 120" || fail "120 x 80 note at 1.5: $(for w in $(note_windows); do geometry "$w"; done)"
