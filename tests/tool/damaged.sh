#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A damaged file: the records read whole on stdout, the reason and offset on stderr, status 1.
. "$(dirname "$0")/common.sh" "$1"

xxd -r -p "$HERE/two_notes.hex" >"$WORK/two.dat"
size=$(stat -c %s "$WORK/two.dat")

# dump_damaged NAME FILE RECORDS: exit 1, valid JSON with RECORDS objects, offset reported.
dump_damaged() {
    local out=$WORK/$1.out err=$WORK/$1.err status
    "$TOOL" dump "$2" >"$out" 2>"$err"
    status=$?
    expect_status "$1" 1 "$status"
    expect_eq "$1: records on stdout" "$3" "$(grep -c '"pos"' "$out")"
    expect_grep "$1: class on stdout" '"class": "CMemo"' "$out"
    expect_grep "$1: offset on stderr" "offset" "$err"
    # What was printed is a document load accepts.
    "$TOOL" load "$out" "$WORK/$1.reloaded" || fail "$1: partial output does not load"
}

# Cut inside the second record, inside the first one, and inside the header.
head -c $((size - 10)) "$WORK/two.dat" >"$WORK/cut2.dat"
dump_damaged cut-second "$WORK/cut2.dat" 1
head -c 100 "$WORK/two.dat" >"$WORK/cut1.dat"
dump_damaged cut-first "$WORK/cut1.dat" 0
head -c 6 "$WORK/two.dat" >"$WORK/cut0.dat"
dump_damaged cut-header "$WORK/cut0.dat" 0

# The first record loaded back alone equals the first record of the whole file.
"$TOOL" dump "$WORK/two.dat" >"$WORK/two.json" || fail "whole file: dump exit status $?"
first_len=$(stat -c %s "$WORK/cut-second.reloaded")
cmp -s -n "$((first_len - 2))" <(tail -c +3 "$WORK/cut-second.reloaded") <(tail -c +3 "$WORK/two.dat") ||
    fail "cut-second: the record read whole differs from the original"

# A length declared far beyond the end of the file: no crash, no allocation of it.
{ head -c 93 "$WORK/two.dat"; printf '\xff\xff\xff\xff\xff\xff\x7f'; } >"$WORK/huge.dat"
dump_damaged huge-length "$WORK/huge.dat" 0

# Not a data file at all, and a missing file.
printf 'hello, world' >"$WORK/text.dat"
"$TOOL" dump "$WORK/text.dat" >/dev/null 2>"$WORK/text.err"
expect_status "not a data file" 1 $?
expect_grep "not a data file: offset" "offset" "$WORK/text.err"
"$TOOL" dump "$WORK/none.dat" >/dev/null 2>"$WORK/none.err"
expect_status "missing file" 1 $?
expect_grep "missing file: named" "none.dat" "$WORK/none.err"

finish
