#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two data folders kept in step by real Syncthing (two instances on the loopback, nothing else
# reached), a program on each of two X displays: a note made on one side appears on the other,
# and changes made on both sides while both run survive both exits.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sync_lib.sh"
FUSENPAD97="$(realpath "${1:-$FUSENPAD97}")"
command -v syncthing >/dev/null || fail "syncthing is not installed (scripts/setup)"
start_session --no-tray
A=$DATA
B=$ROOT/data-b
mkdir -p "$B"
# Ctrl+K makes a note from the clipboard, on both sides.
write_setting HotKey Flag1 2
write_setting HotKey VKey1 75

# The second display with its own window manager.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >"$ROOT/xvfb-b.log" 2>&1 &
SESSION_PIDS+=($!)
read -r -t 10 -u "$fd" number || fail "the second display did not start: $(cat "$ROOT/xvfb-b.log")"
DISPLAY_B=:$number
DISPLAY="$DISPLAY_B" openbox --sm-disable --startup true >"$ROOT/openbox-b.log" 2>&1 &
SESSION_PIDS+=($!)
wait_for 10 env DISPLAY="$DISPLAY_B" xprop -root _NET_SUPPORTING_WM_CHECK || fail "openbox did not start on $DISPLAY_B"
env_b=(DISPLAY="$DISPLAY_B" HOME="$ROOT/home-b" XDG_CONFIG_HOME="$ROOT/config-b"
    XDG_RUNTIME_DIR="$ROOT/runtime-b" XDG_DATA_HOME="$ROOT/home-b/.local/share")
mkdir -p "$ROOT/home-b" "$ROOT/config-b" "$ROOT/runtime-b"
chmod 0700 "$ROOT/runtime-b"
cp -r "$XDG_CONFIG_HOME/Orven" "$ROOT/config-b/"

# Syncthing: keys, then a configuration of our own on each side.
port_a=$((20000 + RANDOM % 20000))
port_b=$((port_a + 1))
for side in a b; do
    syncthing generate --home="$ROOT/st-$side" >"$ROOT/st-$side.gen" 2>&1 || fail "syncthing generate: $(cat "$ROOT/st-$side.gen")"
done
id_a=$(syncthing --device-id --home="$ROOT/st-a")
id_b=$(syncthing --device-id --home="$ROOT/st-b")
st_config() { # folder own-port
    cat <<XML
<configuration version="36">
    <folder id="fusenpad" label="fusenpad" path="$1" type="sendreceive" rescanIntervalS="3600" fsWatcherEnabled="true" fsWatcherDelayS="1" ignorePerms="false" autoNormalize="true">
        <filesystemType>basic</filesystemType>
        <device id="$id_a" introducedBy=""></device>
        <device id="$id_b" introducedBy=""></device>
        <minDiskFree unit="%">0</minDiskFree>
        <markerName>.stfolder</markerName>
    </folder>
    <device id="$id_a" name="a" compression="metadata" introducer="false" skipIntroductionRemovals="false" introducedBy="">
        <address>tcp://127.0.0.1:$port_a</address>
    </device>
    <device id="$id_b" name="b" compression="metadata" introducer="false" skipIntroductionRemovals="false" introducedBy="">
        <address>tcp://127.0.0.1:$port_b</address>
    </device>
    <gui enabled="false" tls="false"><address>127.0.0.1:0</address></gui>
    <options>
        <listenAddress>tcp://127.0.0.1:$2</listenAddress>
        <globalAnnounceEnabled>false</globalAnnounceEnabled>
        <localAnnounceEnabled>false</localAnnounceEnabled>
        <relaysEnabled>false</relaysEnabled>
        <natEnabled>false</natEnabled>
        <startBrowser>false</startBrowser>
        <urAccepted>-1</urAccepted>
        <autoUpgradeIntervalH>0</autoUpgradeIntervalH>
        <crashReportingEnabled>false</crashReportingEnabled>
        <minHomeDiskFree unit="%">0</minHomeDiskFree>
    </options>
</configuration>
XML
}
st_config "$A" "$port_a" >"$ROOT/st-a/config.xml"
st_config "$B" "$port_b" >"$ROOT/st-b/config.xml"
for folder in "$A" "$B"; do
    mkdir -p "$folder/.stfolder"
    # The program's own backups and the temporary names of its saves stay on each machine.
    printf 'backups\n*.dat.??????\n' >"$folder/.stignore"
done
for side in a b; do
    STNOUPGRADE=1 syncthing serve --home="$ROOT/st-$side" --no-browser --no-restart --no-default-folder \
        >"$ROOT/st-$side.log" 2>&1 &
    SESSION_PIDS+=($!)
done

write_memos "x=400,y=96,w=120,h=80,text=shared"
wait_for 60 test -f "$B/Fusenpad.dat" || fail "Syncthing did not bring the memo file across: $(tail -n 20 "$ROOT/st-b.log")"

"$FUSENPAD97" --data-dir "$A" >"$ROOT/app-a.log" 2>&1 &
APP_PID=$!
env "${env_b[@]}" "$FUSENPAD97" --data-dir "$B" >"$ROOT/app-b.log" 2>&1 &
APP_B=$!
SESSION_PIDS+=("$APP_B")
notes_a() { note_windows | wc -l; }
notes_b() { DISPLAY="$DISPLAY_B" note_windows | wc -l; }
has() { [ "$($1)" = "$2" ]; }
wait_for 10 has notes_a 1 || fail "no note on A"
wait_for 10 has notes_b 1 || fail "no note on B"

# A note made on A appears on B.
echo -n "made on a" | xclip -selection clipboard
xdotool key ctrl+k
wait_for 10 has notes_a 2 || fail "no new note on A"
wait_for 60 has notes_b 2 || fail "the note made on A did not appear on B: $(memo_texts "$B/Fusenpad.dat")"

# Both sides change while both run: a move on A (unsaved until the exit), a new note on B.
read -r x y _ < <(geometry "$(window_at "400 96 120 80")")
drag $((x + 20)) $((y + 20)) 104 104
wait_for 5 window_at "504 200 120 80" || fail "note on A not moved: $(for w in $(note_windows); do geometry "$w"; done)"
echo -n "made on b" | DISPLAY="$DISPLAY_B" xclip -selection clipboard
DISPLAY="$DISPLAY_B" xdotool key ctrl+k
wait_for 10 has notes_b 3 || fail "no new note on B"
wait_for 60 has notes_a 3 || fail "the note made on B did not appear on A"
stop_app TERM
expect_eq "$APP_STATUS" 0 "exit status on A"
want=$(printf 'made on a\nmade on b\nshared')
in_step() { [ "$(memo_texts "$B/Fusenpad.dat")" = "$want" ] && "$PY" "$E2E_DIR/desktop_memofile.py" dump "$B/Fusenpad.dat" | grep -q '^504 200 .* shared$'; }
wait_for 60 in_step || fail "A's exit save did not reach B: $(memo_texts "$B/Fusenpad.dat")"
kill -TERM "$APP_B"
status=0
wait "$APP_B" || status=$?
expect_eq "$status" 0 "exit status on B"
sleep 3
for folder in "$A" "$B"; do
    expect_eq "$(memo_texts "$folder/Fusenpad.dat")" "$want" "notes in $folder"
    "$PY" "$E2E_DIR/desktop_memofile.py" dump "$folder/Fusenpad.dat" | grep -q '^504 200 .* shared$' \
        || fail "the move on A is lost in $folder"
    ls "$folder" | grep -q sync-conflict && fail "a conflict copy is left in $folder: $(ls "$folder")"
done
true
