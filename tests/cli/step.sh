#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A step of ./run shows one line when it works; when it fails, its status and its log's end.
set -uo pipefail
step=$1
log=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$log" "$errors"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

out=$("$step" "$log" "Building" bash -c 'echo compiling; echo "x.cpp:1: error: bad" >&2; exit 3' 2>"$errors")
status=$?
err=$(cat "$errors")
[ "$status" = 3 ] || fail "failed step: status $status, expected 3"
[ "$out" = "Building ... failed" ] || fail "failed step printed '$out'"
grep -q "x.cpp:1: error: bad" <<<"$err" || fail "the log is not shown: $err"

out=$("$step" "$log" "Configuring" echo quiet) || fail "a working step failed"
[ "$out" = "Configuring ... done" ] || fail "working step printed '$out'"
grep -q quiet "$log" || fail "the step's output is not in the log"

# A build's progress: its count on the one line, ending in "done"; every line in the log.
out=$("$step" "$log" "Building" printf '[1/3] a\n[2/3] b\n[3/3] c\n') || fail "a building step failed"
expect=$(printf 'Building ... \rBuilding ... [1/3]\rBuilding ... [2/3]\rBuilding ... [3/3]\r\033[KBuilding ... done')
[ "$out" = "$expect" ] || fail "building step printed '$(printf %q "$out")'"
grep -q '^\[3/3\] c$' "$log" || fail "the build's lines are not in the log"
