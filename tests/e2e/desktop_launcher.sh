#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every window carries the class the desktop entry names and the program's icon; the entry's
# action (--new-note) opens the edit window in the running program, or starts one that does;
# a plain second start says in one line that the program runs already.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
ENTRY="$E2E_DIR/../../packaging/io.github.fusenpad97.Fusenpad97.desktop"
start_session
write_memos "x=100,y=120,w=160,h=88,text=one"
start_app
wait_for 10 window_at "100 120 160 88" || fail "note not shown"

"$FUSENPAD97" --data-dir "$DATA" >"$ROOT/second.out" 2>"$ROOT/second.err" || fail "second start failed"
expect_eq "$(wc -l <"$ROOT/second.err")" 1 "lines of the second start on stderr"
[ ! -s "$ROOT/second.out" ] || fail "second start wrote on stdout: $(cat "$ROOT/second.out")"

action=$(sed -n '/^\[Desktop Action new-note\]/,/^\[/s/^Exec=fusenpad97 //p' "$ENTRY")
"$FUSENPAD97" $action 2>"$ROOT/action.err" || fail "the action's start failed: $(cat "$ROOT/action.err")"
wait_for 10 new_edit_window || fail "no edit window from --new-note; log: $(cat "$ROOT/app.log")"
kill -0 "$APP_PID" || fail "the running program ended"
[ ! -s "$ROOT/action.err" ] || fail "--new-note complained: $(cat "$ROOT/action.err")"

class=$(sed -n 's/^StartupWMClass=//p' "$ENTRY")
windows="$(window_at "100 120 160 88") $(new_edit_window) $(tray_icon_window)"
for w in $windows; do
    expect_eq "$(xprop -id "$w" WM_CLASS)" "WM_CLASS(STRING) = \"fusenpad97\", \"$class\"" "class of window $w"
done
has_icon() { xprop -id "$1" _NET_WM_ICON | grep -q 'Icon (16 x 16)'; }
for w in $(window_at "100 120 160 88") $(new_edit_window); do
    wait_for 5 has_icon "$w" || fail "window $w has no icon"
done

# With no program running, the action starts it and opens the edit window there.
stop_app
wait_for 5 eval '! new_edit_window' || fail "the edit window outlived its program"
"$FUSENPAD97" --data-dir "$DATA" --new-note >"$ROOT/app.log" 2>&1 &
APP_PID=$!
wait_for 10 new_edit_window || fail "--new-note without a running program opened no edit window: $(cat "$ROOT/app.log")"
