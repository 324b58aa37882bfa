#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage errors exit with status 2 and say why on stderr; --help exits 0 with the usage.
. "$(dirname "$0")/common.sh" "$1"

usage_error() { # WHAT ARGS...
    local what=$1
    shift
    "$TOOL" "$@" >"$WORK/out" 2>"$WORK/err"
    expect_status "$what" 2 $?
    [ -s "$WORK/err" ] || fail "$what: no message on stderr"
    [ -s "$WORK/out" ] && fail "$what: output on stdout"
}

usage_error "no command"
usage_error "unknown command" frobnicate
usage_error "dump without file" dump
usage_error "dump with two files" dump a b
usage_error "load with one file" load a.json
usage_error "unknown option" format %Y --when 1997/06/01
usage_error "--at on dump" dump a.dat --at "1997/06/01 09:05:03"
usage_error "--at without value" format %Y --at
usage_error "--at twice" format %Y --at 1997/06/01 --at 1997/06/02
usage_error "--at not a time" format %Y --at tomorrow
usage_error "--at impossible date" format %Y --at "1997/02/30 09:05:03"
usage_error "--at bad hour" format %Y --at "1997/06/01 24:05:03"
usage_error "--at trailing text" format %Y --at "1997/06/01 09:05:03x"
usage_error "not UTF-8" format "$(printf '%%Y\xff')" --at 1997/06/01
usage_error "holidays without year" holidays
usage_error "holidays bad year" holidays 20x4
usage_error "holidays year out of range" holidays 10000

expect_eq "--at=VALUE form" "1997" "$("$TOOL" format %Y --at=1997/06/01)"
expect_eq "-- ends options" "--at" "$("$TOOL" format -- --at)"
expect_eq "date only" "00:00:00" "$("$TOOL" format %H:%M:%S --at 1997/06/01)"

"$TOOL" --help >"$WORK/help"
expect_status "tool --help" 0 $?
for command in dump load format expand holidays; do
    expect_grep "tool --help lists $command" "  $command " "$WORK/help"
    "$TOOL" "$command" --help >"$WORK/help-$command"
    expect_status "$command --help" 0 $?
    expect_grep "$command --help" "Usage: fusenpad-tool $command" "$WORK/help-$command"
done

# Under a Japanese locale the help, the usage errors and the core's reasons are Japanese.
LANG=ja_JP.UTF-8 "$TOOL" holidays 10000 >/dev/null 2>"$WORK/err-ja"
expect_grep "Japanese usage error" "YEAR は 100 から 9999 の数にしてください" "$WORK/err-ja"
expect_grep "Japanese usage line" "使い方: fusenpad-tool holidays YEAR" "$WORK/err-ja"
LANG=ja_JP.UTF-8 "$TOOL" dump "$WORK/no such file" >/dev/null 2>"$WORK/err-ja"
expect_grep "Japanese reason" "を開けません" "$WORK/err-ja"
echo '{"class": "CMemo", "objects": [], "extra": 1}' | LANG=ja_JP.UTF-8 "$TOOL" load - "$WORK/out.dat" 2>"$WORK/err-ja"
expect_grep "Japanese JSON problem" "extra: 不明なキーです" "$WORK/err-ja"
LANG=ja_JP.UTF-8 "$TOOL" format --help >"$WORK/help-ja"
expect_grep "Japanese command help" "FORMAT を指定の時刻" "$WORK/help-ja"
"$TOOL" dump "$WORK/no such file" >/dev/null 2>"$WORK/err-en"
expect_grep "English reason" "cannot open $WORK/no such file" "$WORK/err-en"

finish
