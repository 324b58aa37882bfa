#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# dump then load gives back the same bytes: for hand-made fixtures and for files made by
# the program's own writer.
. "$(dirname "$0")/common.sh" "$1"

roundtrip() { # NAME FILE
    local json=$WORK/$1.json back=$WORK/$1.back
    "$TOOL" dump "$2" >"$json" || fail "$1: dump exit status $?"
    "$TOOL" load "$json" "$back" || fail "$1: load exit status $?"
    cmp -s "$2" "$back" || fail "$1: bytes differ after dump and load"
}

# The built-in default style, byte for byte.
xxd -r -p "$HERE/default_style.hex" >"$WORK/MemoStyl.dat"
roundtrip style "$WORK/MemoStyl.dat"
expect_grep "style class" '"class": "CMemoStl"' "$WORK/style.json"
expect_grep "style title" '"title": "ﾃﾞﾌｫﾙﾄ"' "$WORK/style.json"
expect_grep "style face" '"faceName": "ＭＳ Ｐゴシック"' "$WORK/style.json"
grep -qF Hex "$WORK/style.json" && fail "style: clean texts need no Hex keys"

# Two notes: sentinel and pre-1899 dates, a byte that is not CP932, an NEC/IBM duplicate
# character, and face-name bytes after the terminator.
xxd -r -p "$HERE/two_notes.hex" >"$WORK/two.dat"
roundtrip two "$WORK/two.dat"
expect_grep "sentinel date" '"days": 2958465.999988426' "$WORK/two.json"
expect_grep "pre-1899 date" '"days": -1.25' "$WORK/two.json"
expect_grep "text bytes" '"textHex": "6162638540ed40b1b2b3"' "$WORK/two.json"
expect_grep "face bytes" '"faceNameHex": "826c827220835383568362834e0012340000' "$WORK/two.json"
expect_grep "readable text" '"text": "会議 {1997/06/05}\r\n資料を持参"' "$WORK/two.json"

# Empty lists: two bytes 00 00; the file name tells a style file.
printf '\0\0' >"$WORK/Fusenpad.dat"
roundtrip empty-memos "$WORK/Fusenpad.dat"
expect_grep "empty memo file" '"class": "CMemo"' "$WORK/empty-memos.json"
printf '\0\0' >"$WORK/MemoStyl.dat"
roundtrip empty-styles "$WORK/MemoStyl.dat"
expect_grep "empty style file" '"class": "CMemoStl"' "$WORK/empty-styles.json"

# Files made by the program's writer from JSON: length prefixes of 1, 3 and 7 bytes,
# Hex keys taking precedence, a NaN day count, all 32 face bytes.
long254=$(printf 'a%.0s' $(seq 254))
long300=$(printf 'あ%.0s' $(seq 150))
long70000=$(head -c 70000 /dev/zero | tr '\0' 'x')
font='"logFont": {"height": -13, "width": 1, "escapement": 2, "orientation": 3, "weight": 700,
  "italic": 1, "underline": 255, "strikeOut": 0, "charSet": 128, "outPrecision": 3,
  "clipPrecision": 2, "quality": 1, "pitchAndFamily": 49, "faceName": "IPAGothic"}'
memo() { # TEXT-KEYS
    echo "{\"pos\": [2147483647, -2147483648], \"size\": [1, 2], \"frameStyle\": 3, \"secret\": 0,
  \"alarm\": 1, \"autoSize\": 0, \"locked\": 0, \"zOrder\": 1, \"spacing\": [4, 5],
  \"textColor\": 4294967295, \"backColor\": 65535,
  \"scheduled\": {\"status\": 0, \"days\": 2958465.999988426},
  \"updated\": {\"status\": 1, \"days\": 0.1, \"daysHex\": \"000000000000f87f\"},
  $1, $font}"
}
cat >"$WORK/made-input.json" <<JSON
{"class": "CMemo", "objects": [
$(memo "\"text\": \"$long254\""),
$(memo "\"text\": \"$long300\""),
$(memo "\"text\": \"$long70000\""),
$(memo '"text": "ignored", "textHex": "ed40fa5c00ff"'),
$(memo '"text": "改行\r\nタブ\t\"引用\" \\\\ \u30a2 \/\b\f"'),
$(memo '"text": ""' | sed 's/"days": 2958465.999988426/"days": -0/; s/"days": 0.1, "daysHex": "000000000000f87f"/"days": 4.9406564584124654e-324/')
]}
JSON
"$TOOL" load "$WORK/made-input.json" "$WORK/made.dat" || fail "made: load exit status $?"
roundtrip made "$WORK/made.dat"
expect_grep "hex preferred" '"textHex": "ed40fa5c00ff"' "$WORK/made.json"
expect_grep "NaN kept" '"daysHex": "000000000000f87f"' "$WORK/made.json"
expect_grep "escaped text" '"text": "改行\r\nタブ\t\"引用\" \\\\ ア /\u0008\u000c"' "$WORK/made.json"
expect_grep "negative zero" '"days": -0' "$WORK/made.json"
expect_grep "subnormal" '"days": 4.9406564584124654e-324' "$WORK/made.json"
[ "$(grep -c '"pos"' "$WORK/made.json")" = 6 ] || fail "made: six notes expected"

cat >"$WORK/styles-input.json" <<JSON
{"class": "CMemoStl", "objects": [
 {"size": [10, 20], "frameStyle": 2, "autoSize": 0, "spacing": [3, 3], "textColor": 255,
  "backColor": 16777215, "title": "予定", "template": "件名：@\r\n", $font},
 {"size": [1, 1], "frameStyle": 0, "autoSize": 1, "spacing": [1, 1], "textColor": 0,
  "backColor": 0, "title": "$long300", "template": "", "titleHex": "8140",
  "logFont": {"height": 0, "width": 0, "escapement": 0, "orientation": 0, "weight": 0,
  "italic": 0, "underline": 0, "strikeOut": 0, "charSet": 0, "outPrecision": 0,
  "clipPrecision": 0, "quality": 0, "pitchAndFamily": 0, "faceName": "",
  "faceNameHex": "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"}}
]}
JSON
"$TOOL" load "$WORK/styles-input.json" "$WORK/styles.dat" || fail "styles: load exit status $?"
roundtrip styles "$WORK/styles.dat"
expect_grep "style template" '"template": "件名：@\r\n"' "$WORK/styles.json"
expect_grep "title from hex" '"title": "　"' "$WORK/styles.json"
expect_grep "face without NUL" '"faceNameHex": "ffffffff' "$WORK/styles.json"

# Any Unicode loads as the editor stores it: references for what CP932 cannot hold, the "&" of a
# typed reference escaped, the one-way characters mapped; dump shows the characters again.
cat >"$WORK/unicode-input.json" <<JSON
{"class": "CMemo", "objects": [
$(memo '"text": "café € ß 😀 &#x20AC;"'),
$(memo '"text": "〜−‖—¢£¬"')
]}
JSON
"$TOOL" load "$WORK/unicode-input.json" "$WORK/unicode.dat" || fail "unicode: load exit status $?"
grep -qaF 'caf&#xE9; &#x20AC; &#xDF; &#x1F600; &#x26;#x20AC;' "$WORK/unicode.dat" \
    || fail "unicode: references not stored"
one_way=$(printf '〜−‖—¢£¬' | iconv -f UTF-8 -t CP932)
grep -qaF "$one_way" "$WORK/unicode.dat" || fail "unicode: one-way characters not mapped"
roundtrip unicode "$WORK/unicode.dat"
expect_grep "unicode text" '"text": "café € ß 😀 &#x20AC;"' "$WORK/unicode.json"
expect_grep "one-way text" '"text": "～－∥―￠￡￢"' "$WORK/unicode.json"
grep -qF textHex "$WORK/unicode.json" && fail "unicode: the encoder's references need no Hex keys"

# An old file whose text holds "&#x" the encoder would not have written reads it as typed and
# keeps its bytes without a Hex key.
printf '%s' "$(memo '"text": "", "textHex": "26237834313b26237832306163"')" \
    | sed '1s/^/{"class": "CMemo", "objects": [/; $s/$/]}/' >"$WORK/literal-input.json"
"$TOOL" load "$WORK/literal-input.json" "$WORK/literal.dat" || fail "literal: load exit status $?"
roundtrip literal "$WORK/literal.dat"
expect_grep "literal text" '"text": "&#x41;&#x20ac"' "$WORK/literal.json"
grep -qF textHex "$WORK/literal.json" && fail "literal: a text as typed needs no Hex key"

finish
