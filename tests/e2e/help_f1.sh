#!/usr/bin/env bash
# F1 in the edit window hands the desktop's opener exactly one file URL: the manual's page
# on the edit window, a file that exists.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session

# Qt's desktop services run xdg-open on a desktop they do not know; this one records its call.
mkdir -p "$ROOT/bin"
cat >"$ROOT/bin/xdg-open" <<SCRIPT
#!/bin/sh
{ echo "call \$#"; for a in "\$@"; do echo "arg \$a"; done; } >>"$ROOT/opened"
SCRIPT
chmod +x "$ROOT/bin/xdg-open"
export PATH="$ROOT/bin:$PATH"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
start_app

open_new_edit_window
xdotool windowactivate --sync "$EDIT_WINDOW" >/dev/null 2>&1 || true
xdotool key F1

wait_for 10 test -s "$ROOT/opened" || fail "F1 opened nothing; log: $(cat "$ROOT/app.log")"
sleep 1 # a second call would come within this time
expect_eq "$(grep -c '^call' "$ROOT/opened")" 1 "calls of xdg-open"
expect_eq "$(grep '^call' "$ROOT/opened")" "call 1" "arguments of the call"
url=$(sed -n 's/^arg //p' "$ROOT/opened")
case "$url" in
file:///*/edit.html) ;;
*) fail "not the edit page's file URL: $url" ;;
esac
path=$("$PY" -c 'import sys, urllib.parse; print(urllib.parse.unquote(urllib.parse.urlsplit(sys.argv[1]).path))' "$url")
[ -f "$path" ] || fail "$path does not exist"
grep -q '<h1>編集画面</h1>' "$path" || fail "$path is not the edit window's page"
