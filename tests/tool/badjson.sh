#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Bad JSON: status 1, a message naming what is wrong, OUT left as it was.
. "$(dirname "$0")/common.sh" "$1"

xxd -r -p "$HERE/default_style.hex" >"$WORK/original.dat"
"$TOOL" dump "$WORK/original.dat" >"$WORK/good.json" || fail "dump exit status $?"
good=$(cat "$WORK/good.json")

# bad_json NAME JSON-TEXT EXPECTED-WORDS
bad_json() {
    printf '%s' "$2" >"$WORK/$1.json"
    cp "$WORK/original.dat" "$WORK/out.dat"
    "$TOOL" load "$WORK/$1.json" "$WORK/out.dat" 2>"$WORK/$1.err"
    expect_status "$1" 1 $?
    expect_grep "$1: message" "$3" "$WORK/$1.err"
    cmp -s "$WORK/original.dat" "$WORK/out.dat" || fail "$1: OUT was changed"
    # A missing OUT is not created either.
    "$TOOL" load "$WORK/$1.json" "$WORK/new.dat" 2>/dev/null
    [ -e "$WORK/new.dat" ] && fail "$1: OUT was created"
}

# with_field KEY VALUE: the good document with one field of the record replaced.
with_field() {
    printf '%s' "$good" | sed "s/^      \"$1\": .*/      \"$1\": $2,/"
}

bad_json syntax '{"class": "CMemoStl", "objects": [}' "line 1, column 35"
bad_json trailing-comma "$(printf '{"class": "CMemo",\n "objects": [],\n}')" "line 3, column 1"
bad_json unterminated '{"class": "CMemo", "objects": [' "unexpected end"
bad_json trailing-text '{"class": "CMemo", "objects": []} x' "after the end"
bad_json duplicate-key '{"class": "CMemo", "class": "CMemo", "objects": []}' 'duplicate key "class"'
bad_json invalid-utf8 "$(printf '{"class": "CMemo\xff", "objects": []}')" "invalid UTF-8"
bad_json unknown-escape '{"class": "CMemo\a", "objects": []}' 'unknown escape \a'
bad_json lone-surrogate '{"class": "\ud800", "objects": []}' "surrogate"
bad_json class '{"class": "CThing", "objects": []}' "class"
bad_json not-object '[1, 2]' "top level"
bad_json missing-field "$(printf '%s' "$good" | grep -v '"frameStyle"')" "objects[0].frameStyle: missing"
bad_json unknown-field "$(with_field frameStyle '0, "colour": 1')" "objects[0].colour: unknown key"
bad_json out-of-range "$(with_field frameStyle 2147483648)" "objects[0].frameStyle: expected an integer"
bad_json fraction "$(with_field autoSize 1.5)" "objects[0].autoSize: expected an integer"
bad_json negative-colour "$(with_field backColor -1)" "objects[0].backColor"
bad_json short-pair "$(with_field size '[1]')" "objects[0].size: expected an array of two integers"
bad_json bad-hex "$(with_field title '"x", "titleHex": "8g"')" "objects[0].titleHex"
bad_json byte-range "$(printf '%s' "$good" | sed 's/"charSet": 128/"charSet": 256/')" "objects[0].logFont.charSet"
bad_json long-face "$(printf '%s' "$good" | sed 's/"faceName": ".*"/"faceName": "ＭＳ Ｐゴシックゴシックゴシックゴ"/')" \
    "objects[0].logFont.faceName: longer than 31 bytes"
bad_json face-hex-size "$(printf '%s' "$good" | sed 's/"faceName": \(".*"\)/"faceName": \1, "faceNameHex": "00"/')" \
    "objects[0].logFont.faceNameHex"
bad_json deep "$(printf '%0.s[' $(seq 100000))" "nested too deeply"

# No temporary file is left beside OUT.
leftovers=$(ls -A "$WORK" | grep -v -e '\.json$' -e '\.err$' -e '^original.dat$' -e '^out.dat$' -e '^home$' \
    -e '^config$' -e '^runtime$')
expect_eq "files left beside OUT" "" "$leftovers"

# The good document still loads.
"$TOOL" load "$WORK/good.json" "$WORK/out.dat" || fail "good document: load exit status $?"
cmp -s "$WORK/original.dat" "$WORK/out.dat" || fail "good document: bytes differ"

# An OUT that cannot be written: status 1, and the old file stays.
mkdir "$WORK/locked" && cp "$WORK/original.dat" "$WORK/locked/out.dat" && chmod 500 "$WORK/locked"
if [ ! -w "$WORK/locked" ]; then
    "$TOOL" load "$WORK/good.json" "$WORK/locked/out.dat" 2>"$WORK/locked.err"
    expect_status "read-only folder" 1 $?
    cmp -s "$WORK/original.dat" "$WORK/locked/out.dat" || fail "read-only folder: OUT was changed"
fi
chmod 700 "$WORK/locked"

finish
