#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SIGTERM while many notes are still being made ends the program soon; with nothing changed it
# writes nothing.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
notes=()
for i in $(seq 1 3000); do
    notes+=("x=$((i * 37 % 800)),y=$((40 + i * 53 % 600)),w=120,h=80,text=n$i")
done
write_memos "${notes[@]}"
cp "$DATA/Fusenpad.dat" "$ROOT/before.dat"
FUSENPAD97="$(realpath "$FUSENPAD97")"
"$FUSENPAD97" --data-dir "$DATA" >"$ROOT/app.log" 2>&1 &
APP_PID=$!
some_shown() { xdotool search --onlyvisible --name '^Fusenpad$' >/dev/null; }
wait_for 30 some_shown || fail "no note shown"
shown=$(xdotool search --onlyvisible --name '^Fusenpad$' | wc -l)
kill -TERM "$APP_PID"
wait_app_end 20 || fail "SIGTERM during start-up did not end the program"
expect_eq "$APP_STATUS" 0 "exit status"
cmp -s "$DATA/Fusenpad.dat" "$ROOT/before.dat" || fail "the memo file changed ($shown notes shown): $(diff <("$PY" "$E2E_DIR/desktop_memofile.py" dump "$ROOT/before.dat") <(dump_memos) | head -n 4)"
[ "$(ls "$DATA")" = Fusenpad.dat ] || fail "files written: $(ls "$DATA")"
echo "notes shown when the signal was sent: $shown"
