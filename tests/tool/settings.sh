#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# expand reads the settings file through the program's own store: values that only Qt's INI
# form gives meaning to come out as a note shows them.
. "$(dirname "$0")/common.sh" "$1"
AT="1997/06/01 09:05:03"
ini=$XDG_CONFIG_HOME/Orven/Fusenpad97.ini
mkdir -p "$(dirname "$ini")"

# settings_row WHAT INI-LINES TEXT EXPECTED
settings_row() {
    printf '[Format]\n%s\n' "$2" >"$ini"
    expect_eq "$1" "$4" "$(timeout 10 "$TOOL" expand "$3" --at "$AT")"
}

settings_row "lone @ at the start" 'Rest=@ days left' '{1997/06/05}' "4 days left"
settings_row "@ inside" 'Pass=@ days ago' '{1997/05/30}' "2 days ago"
settings_row "quoted comma" 'Today="a, b"' '{1997/06/01}' "a, b"
settings_row "byte array form" 'Rest=@ByteArray(@ left)' '{1997/06/05}' "4 left"
settings_row "percent-encoded key" 'R%65st=残り@' '{1997/06/05}' "残り4"

# A file that cannot be read is an error, not the defaults.
printf '[Format]\nRest=x\n' >"$ini"
chmod 000 "$ini"
if [ ! -r "$ini" ]; then
    timeout 10 "$TOOL" expand '{1997/06/05}' --at "$AT" >/dev/null 2>"$WORK/unreadable.err"
    expect_status "unreadable settings" 1 $?
    expect_grep "unreadable settings" "cannot read" "$WORK/unreadable.err"
fi
chmod 600 "$ini"

finish
