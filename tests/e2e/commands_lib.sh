# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the note-command tests; source after lib.sh.

# Opens the note menu with a right click at a screen point and picks item SUB (0-based) of
# top-level popup TOP (0-based, separators not counted) with the keyboard.
menu_pick() {
    local x=$1 y=$2 top=$3 sub=$4 i
    xdotool mousemove "$x" "$y" click 3
    wait_for 5 menu_open || fail "note menu did not open"
    for ((i = 0; i <= top; i++)); do xdotool key Down; done
    xdotool key Right
    sleep 0.3
    for ((i = 0; i < sub; i++)); do xdotool key Down; done
    xdotool key Return
}

# A popup menu is mapped: an override-redirect child of the root that Qt names after the
# program, wider than the main frame (1 x 1).
menu_open() {
    local id
    for id in $(xwininfo -root -children | awk '/"fusenpad97": \("fusenpad97"/{split($5, g, "x"); if (g[1] >= 60) print $1}'); do
        [ "$(xwininfo -id "$id" | awk '/Map State/{print $3}')" = IsViewable ] && return 0
    done
    return 1
}

# The memo file as JSON, through the command-line tool.
dump_json() {
    "$FUSENPAD_TOOL" dump "$DATA/Fusenpad.dat"
}

# Rewrites the memo file through JSON: python code gets the note list as `notes`.
edit_memos() {
    local json="$ROOT/memos.json"
    "$FUSENPAD_TOOL" dump "$DATA/Fusenpad.dat" >"$json"
    "$PY" -c 'import datetime, json, sys
doc = json.load(open(sys.argv[1]))
notes = doc["objects"]
def ole_now(seconds=0):
    t = datetime.datetime.now() + datetime.timedelta(seconds=seconds)
    return (t - datetime.datetime(1899, 12, 30)).total_seconds() / 86400
exec(sys.argv[2])
json.dump(doc, open(sys.argv[1], "w"))' "$json" "$1"
    "$FUSENPAD_TOOL" load "$json" "$DATA/Fusenpad.dat" >/dev/null
}

# The "r g b" at the middle of a note rectangle "x y w h".
note_centre_pixel() {
    screenshot
    set -- $1
    pixel $(($1 + $3 / 2)) $(($2 + $4 / 2))
}
