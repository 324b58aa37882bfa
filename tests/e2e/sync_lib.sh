# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers of the synced-folder tests; sourced after lib.sh.

# Replaces the memo file as sync tools do: a new file written beside it, renamed over it.
# replace_memos [-d DATA] NOTE...
replace_memos() {
    local data=$DATA
    [ "$1" = -d ] && data=$2 && shift 2
    "$PY" "$E2E_DIR/desktop_memofile.py" write "$data/.syncthing.Fusenpad.dat.tmp" "$@"
    mv "$data/.syncthing.Fusenpad.dat.tmp" "$data/Fusenpad.dat"
}

# The texts of the notes in a memo file (default $DATA's), one line each, line breaks as " / ",
# sorted.
memo_texts() {
    "$PY" "$E2E_DIR/desktop_memofile.py" dump "${1:-$DATA/Fusenpad.dat}" | "$PY" -c '
import re, sys
text = sys.stdin.read()
# A record starts with its seven fields; the lines between belong to the text before.
notes = re.split(r"(?m)^-?\d+ -?\d+ \d+ \d+ \d+ \d+ ", text)[1:]
for n in notes:
    print(" / ".join(n.rstrip("\n").replace("\r", "").split("\n")))
' | sort
}
