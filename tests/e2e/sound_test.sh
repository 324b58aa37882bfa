#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# PlayWave really plays: libcanberra's ALSA driver writes into an ALSA file sink.
set -euo pipefail
player=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work CANBERRA_DRIVER=alsa
export XDG_RUNTIME_DIR=$work/run DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
mkdir -m 0700 "$XDG_RUNTIME_DIR"
cat >"$HOME/.asoundrc" <<ASOUND
pcm.!default {type file; slave.pcm "null"; file "$work/out.raw"; format "raw"}
ASOUND

# A 16-bit mono WAVE of 80000 frames (ten seconds, more than a pipe holds) with a recognisable
# sample pattern.
/usr/bin/python3 - "$work/tone.wav" "$work/tone.pcm" <<'PY'
import struct, sys, wave
frames = b"".join(struct.pack("<h", (i * 37) % 20000 - 10000) for i in range(80000))
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(1); w.setsampwidth(2); w.setframerate(8000); w.writeframes(frames)
open(sys.argv[2], "wb").write(frames)
PY
printf 'not a sound\n' >"$work/text.wav"

failures=0
check() { # name, condition result
    if [ "$2" = ok ]; then echo "ok - $1"; else echo "FAIL - $1"; failures=$((failures + 1)); fi
}
play() { rm -f "$work/out.raw"; (cd "$work" && "$player" "$@"); }
size() { stat -c %s "$work/out.raw" 2>/dev/null || echo 0; }

play "$work/tone.wav"
pcm=$(stat -c %s "$work/tone.pcm")
check "a WAVE file is played sample for sample" \
    "$( [ "$(size)" -ge "$pcm" ] && cmp -s -n "$pcm" "$work/out.raw" "$work/tone.pcm" && echo ok)"

# A file name is the file system's, whatever characters it holds.
cp "$work/tone.wav" "$work/café ☃.wav"
play "$work/café ☃.wav"
check "a file named with characters outside CP932 is played" \
    "$( [ "$(size)" -ge "$pcm" ] && cmp -s -n "$pcm" "$work/out.raw" "$work/tone.pcm" && echo ok)"

play "$work/missing.wav"
bell=$(size)
check "a missing file plays the default sound" "$( [ "$bell" -gt 0 ] && ! cmp -s -n "$pcm" "$work/out.raw" "$work/tone.pcm" && echo ok)"

play "$work/text.wav"
check "a file that is not a WAVE plays the default sound" "$( [ "$(size)" -eq "$bell" ] && echo ok)"

play "''"
check "an empty name plays the default sound" "$( [ "$(size)" -eq "$bell" ] && echo ok)"

# The theme's sounds are Ogg Vorbis; another one than the bell shows that the file itself played.
cp /usr/share/sounds/freedesktop/stereo/complete.oga "$work/complete.oga"
play "$work/complete.oga"
cp "$work/out.raw" "$work/complete.raw" 2>/dev/null || :
play "$work/missing.wav"
check "an Ogg Vorbis file is played" \
    "$( [ -s "$work/complete.raw" ] && ! cmp -s "$work/complete.raw" "$work/out.raw" && echo ok)"

{ printf 'OggS'; head -c 4000 /dev/zero; } >"$work/broken.ogg"
play "$work/broken.ogg"
check "an Ogg file that cannot be decoded plays the default sound" "$( [ "$(size)" -eq "$bell" ] && echo ok)"

# The sink is a pipe that is drained only after both calls were made, so the first sound is
# surely still playing when the second one is asked for.
rm -f "$work/out.raw"
mkfifo "$work/out.raw"
coproc PLAYER { cd "$work" && exec timeout 30 "$player" "$work/tone.wav" "$work/missing.wav"; }
exec 3<"$work/out.raw"
read -r started <&"${PLAYER[0]}" || started=
cat <&3 >"$work/drained.raw"
exec 3<&-
wait "$PLAYER_PID" && rc=0 || rc=$?
rm -f "$work/out.raw"
check "a sound started while another plays is dropped" \
    "$( [ "$started" = started ] && [ "$rc" -eq 0 ] && cmp -s "$work/drained.raw" "$work/tone.pcm" && echo ok)"

# Each new sound rewrites the sink from its start: the default sound shows in it afterwards.
play "$work/tone.wav" - "$work/missing.wav"
check "a sound after the previous one ended plays" "$( [ "$(size)" -eq "$bell" ] && echo ok)"

# No device at all: nothing plays, nothing is reported, the call returns.
cat >"$HOME/.asoundrc" <<'ASOUND'
pcm.!default {type hw; card 99}
ASOUND
out=$( (cd "$work" && "$player" "$work/tone.wav") 2>&1) && rc=0 || rc=$?
check "without a sound device nothing is reported" "$( [ "$rc" -eq 0 ] && [ "$out" = started ] && echo ok)"

echo "$(( 9 - failures )) passed, $failures failed"
[ "$failures" -eq 0 ]
