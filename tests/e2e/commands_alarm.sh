#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A secret note with an alarm appears at its time, sounds and blinks; the pointer passing over it
# stops the blink; the memo file then holds it as a normal note with its own colours.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/commands_lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
export CANBERRA_DRIVER=alsa
cat >"$HOME/.asoundrc" <<ASOUND
pcm.!default {type file; slave.pcm "null"; file "$ROOT/out.raw"; format "raw"}
ASOUND
write_memos "x=200,y=150,w=160,h=100,secret=1,text=alarm" "x=600,y=400,w=100,h=60,text=other"
edit_memos 'notes[0]["alarm"] = 1; notes[0]["scheduled"]["days"] = ole_now(6)'
xdotool mousemove 900 700
start_app
wait_for 10 window_at "600 400 100 60" || fail "the normal note is not shown"
window_at "200 150 160 100" >/dev/null && fail "the secret note is shown before its time"

wait_for 12 window_at "200 150 160 100" || fail "the secret note did not appear"
wait_for 5 test -s "$ROOT/out.raw" || fail "no alarm sound"

# Blinking: the middle shows the background (255 255 128) and its inverse by turns.
seen=""
for _ in $(seq 30); do
    seen="$seen $(note_centre_pixel "200 150 160 100" | tr ' ' ,)"
    sleep 0.1
done
case "$seen" in *255,255,128*) ;; *) fail "never the own colour: $seen" ;; esac
case "$seen" in *0,0,127*) ;; *) fail "never the inverse colour: $seen" ;; esac

xdotool mousemove 280 200 sleep 0.2 mousemove 285 205
sleep 0.3
for _ in $(seq 15); do
    expect_eq "$(note_centre_pixel "200 150 160 100")" "255 255 128" "colour after the pointer passed"
    sleep 0.1
done

stop_app
expect_eq "$APP_STATUS" 0 "exit status"
"$FUSENPAD_TOOL" dump "$DATA/Fusenpad.dat" | "$PY" -c 'import json, sys
n = json.load(sys.stdin)["objects"][0]
got = (n["secret"], n["alarm"], round(n["scheduled"]["days"], 6), n["textColor"], n["backColor"])
want = (0, 0, 2958465.999988, 0, 0x80FFFF)
sys.exit(0 if got == want else "saved note: %r, expected %r" % (got, want))'
echo "1 passed, 0 failed"
