#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# format and expand: the documented examples, one row each, at fixed times.
. "$(dirname "$0")/common.sh" "$1"
AT="1997/06/01 09:05:03"
TAB=$'\t'

# Rows: time, format, expected text (tab-separated).
while IFS=$TAB read -r at format expected; do
    [ -z "$at" ] && continue
    expect_eq "format [$format] at $at" "$expected" "$("$TOOL" format "$format" --at "$at")"
done <<ROWS
$AT	%y/%m/%d %a %H:%M	97/06/01 Sun 09:05
$AT	H%e.%m.%d %v %#H:%M	H9.06.01 日 9:05
$AT	%Y/%m/%d %A %p %I:%M:%S	1997/06/01 Sunday AM 09:05:03
$AT	平成%e年%#m月%#d日（%v） %#H時%#M分	平成9年6月1日（日） 9時5分
$AT	%b %#d, %y %#I:%M%p	Jun 1, 97 9:05AM
$AT	%#c	Sunday, June 01, 1997 9:05:03
$AT	%c	6/1/97 9:05:03
$AT	%#m/%#d %v	6/1 日
$AT	%m/%d %A	06/01 Sunday
$AT	%#x	Sunday, June 01, 1997
$AT	%x	6/1/97
$AT	%Y/%m/%d %#H:%M	1997/06/01 9:05
1997/06/01 21:05:03	%Y/%m/%d %A %p %I:%M:%S	1997/06/01 Sunday PM 09:05:03
1997/06/01 21:05:03	%c	6/1/97 21:05:03
$AT	%j %U %W %w	152 22 21 0
1988/06/01 09:05:03	%e	0
1987/06/01 09:05:03	%e	-1
2019/06/01 09:05:03	%e	31
$AT	%v/%v	日/日
$AT	%H:%M%	09:05
$AT	a%qb	ab
ROWS

# Rows: time, text, expected text, with the day-count texts of the settings file in place.
expand_rows() {
    while IFS=$TAB read -r at text expected; do
        [ -z "$at" ] && continue
        expect_eq "expand [$text] ($1)" "$expected" "$(timeout 10 "$TOOL" expand "$text" --at "$at")"
    done
}

# No settings file: the default texts.
expand_rows "defaults" <<ROWS
$AT	会議 {1997/06/05}	会議 あと4日
$AT	{1997/06/01}	当日
$AT	{1997/05/30}	2日経過
$AT	{1997/06/05 18:00}	あと4日
$AT	{1997/05/31 18:00}	当日
$AT	{%#m/%#d}	6/1
$AT	{%H:%M} ({%#m/%#d})	09:05 (6/1)
$AT	{}	{}
$AT	a}b{c}	a}b{c}
$AT	x{	x{
$AT	{abc}	abc
$AT	x{%q}y	xy
$AT	{}{%H}	{}{%H}
$AT	€ {%Y€} {€} &#x41; {&#x41;}	€ 1997€ € &#x41; &#x41;
ROWS

# The settings file as the program writes it: UTF-8 values, a leading "@" doubled, quoted
# values with escapes.
ini=$XDG_CONFIG_HOME/Orven/Fusenpad97.ini
mkdir -p "$(dirname "$ini")"
cat >"$ini" <<'INI'
[Common]
GridSize=8

[Format]
Pass=@@日@経過
Rest=まだ
Today="\x672c日 ;\"!\""
INI
expand_rows "custom texts" <<ROWS
$AT	{1997/06/05}	まだ
$AT	{1997/05/30}	2日@経過
$AT	{1997/06/01}	本日 ;"!"
ROWS

# The other escapes: octal, \? \' and \v, a tab, an unknown one dropped.
cat >"$ini" <<'INI'
[Format]
Today="\101\?\'\q\v\t\x3042"
INI
expect_eq "other escapes" $'A?\'\v\tあ' "$("$TOOL" expand '{1997/06/01}' --at "$AT")"

# A template holding a format macro is expanded again; one that leads back to itself ends.
cat >"$ini" <<'INI'
[Format]
Rest=あと@日{%#m/%#d}
Today={1997/06/01}
Pass=a,b
INI
expand_rows "templates with macros" <<ROWS
$AT	{1997/06/05}	あと4日6/1
$AT	{1997/06/01}	{1997/06/01}
ROWS
# An unquoted comma list written by hand is read as its text, commas included.
expect_eq "list value" "a,b" "$("$TOOL" expand '{1997/05/30}' --at "$AT")"

# Without XDG_CONFIG_HOME the file is looked for under ~/.config.
mkdir -p "$HOME/.config/Orven"
printf '[Format]\nRest=残り@日\n' >"$HOME/.config/Orven/Fusenpad97.ini"
expect_eq "settings under HOME" "残り4日" "$(env -u XDG_CONFIG_HOME "$TOOL" expand '{1997/06/05}' --at "$AT")"

# Lines of a note: LF in, LF out; each line expanded.
expect_eq "two lines" $'予定\n09:05' "$("$TOOL" expand $'予定\n{%H:%M}' --at "$AT")"

# Without --at the current time is used.
expect_eq "now" "$(date +%Y)" "$("$TOOL" format %Y)"

finish
