# SPDX-License-Identifier: GPL-3.0-or-later
# Shared set-up of the tool tests: a private home and settings folder, and small checks.
# Usage: . common.sh TOOL
set -u
TOOL=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/config XDG_RUNTIME_DIR=$WORK/runtime
# The tool's texts are checked in English unless a test asks for another language.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
FAILURES=0

fail() {
    echo "FAIL: $*" >&2
    FAILURES=$((FAILURES + 1))
}

# expect_eq WHAT EXPECTED ACTUAL
expect_eq() {
    [ "$2" = "$3" ] || fail "$1: expected [$2], got [$3]"
}

# expect_status WHAT EXPECTED ACTUAL
expect_status() {
    [ "$2" -eq "$3" ] || fail "$1: exit status $3, expected $2"
}

# expect_grep WHAT TEXT FILE: FILE holds TEXT literally.
expect_grep() {
    grep -qF -e "$2" "$3" || fail "$1: no [$2] in $3: $(head -c 400 "$3")"
}

finish() {
    if [ "$FAILURES" -ne 0 ]; then
        echo "$FAILURES check(s) failed" >&2
        exit 1
    fi
    exit 0
}
