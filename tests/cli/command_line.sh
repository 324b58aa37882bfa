#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line is answered before any display is touched; a missing X server or another
# Qt platform gives one line on stderr, never a core dump.
set -uo pipefail
app=$1
version=$2
fail() {
    echo "FAIL: $*" >&2
    failed=1
}
failed=0
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home"
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
# English unless a case asks for Japanese.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

# status | platform | stderr lines | what stdout or stderr must hold | arguments
cases=(
    "0||0|--data-dir <DIR>|--help"
    "0||0|--data-dir <DIR>|-h"
    "0|wayland|0|^fusenpad97 $version\$|--version"
    "2||2|Unknown option 'bogus'|--bogus"
    "2||2|Unexpected argument 'notes'|notes"
    "2||2|Missing value after '--data-dir'|--data-dir"
    "1||1|DISPLAY is not set|"
    "1|wayland|2|QT_QPA_PLATFORM=wayland is ignored|"
)
for c in "${cases[@]}"; do
    IFS='|' read -r want platform lines pattern args <<<"$c"
    # shellcheck disable=SC2086 # the arguments are split on purpose
    out=$(env -u QT_QPA_PLATFORM DISPLAY= ${platform:+QT_QPA_PLATFORM=$platform} "$app" $args 2>"$home/err")
    status=$?
    err=$(cat "$home/err")
    [ "$status" = "$want" ] || fail "'$args': status $status, expected $want; stderr: $err"
    [ "$(grep -c . "$home/err")" = "$lines" ] || fail "'$args': $lines line(s) on stderr expected, got: $err"
    printf '%s\n%s\n' "$out" "$err" | grep -q -- "$pattern" || fail "'$args': no '$pattern' in: $out $err"
done
# Under a Japanese locale the help, the errors and Qt's own parser texts are Japanese.
ja=(env -u QT_QPA_PLATFORM DISPLAY= LANG=ja_JP.UTF-8 "$app")
"${ja[@]}" --help | grep -q -- "--data-dir <DIR>  メモ、スタイル、語句を DIR に置きます" || fail "--help is not Japanese"
err=$("${ja[@]}" --bogus 2>&1 >/dev/null)
grep -q "は未知のオプションです" <<<"$err" && grep -q "詳しくは 'fusenpad97 --help' を実行してください。" <<<"$err" \
    || fail "the option error is not Japanese: $err"
err=$("${ja[@]}" 2>&1)
grep -q "DISPLAY が未設定です" <<<"$err" || fail "the display error is not Japanese: $err"
[ ! -e "$XDG_DATA_HOME" ] || fail "a run that could not start created the data directory"
exit "$failed"
