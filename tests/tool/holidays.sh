#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# holidays YEAR: one "yyyy/mm/dd name" line per national holiday, in date order.
. "$(dirname "$0")/common.sh" "$1"

"$TOOL" holidays 2024 >"$WORK/2024" 2>"$WORK/err"
expect_status "holidays 2024" 0 $?
expect_eq "2024 first line" "2024/01/01 元日" "$(head -n 1 "$WORK/2024")"
# Substitute holidays included (2/12, 5/6, 8/12, 9/23, 11/4).
expect_eq "2024 dates" "01/01 01/08 02/11 02/12 02/23 03/20 04/29 05/03 05/04 05/05 05/06 07/15 08/11 08/12 \
09/16 09/22 09/23 10/14 11/03 11/04 11/23" "$(cut -c 6-10 "$WORK/2024" | tr '\n' ' ' | sed 's/ $//')"
grep -qvE '^2024/[0-9]{2}/[0-9]{2} [^ ].*$' "$WORK/2024" && fail "2024: a line out of form: $(cat "$WORK/2024")"

# 1997: Marine Day on its fixed date, the equinox on 20 March.
"$TOOL" holidays 1997 >"$WORK/1997"
grep -q '^1997/07/20 ' "$WORK/1997" || fail "1997: no holiday on 07/20"
grep -q '^1997/03/20 ' "$WORK/1997" || fail "1997: no holiday on 03/20"

finish
