#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# F1 on the options sheet reaches the section of its tab through the real xdg-open, which
# hands a file URL on as a bare path: the browser is given a page that forwards to the section.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session
[ -x /usr/bin/xdg-open ] || fail "xdg-open (xdg-utils) is not installed"

# A browser that logs what it is given.
mkdir -p "$ROOT/bin"
cat >"$ROOT/bin/browser" <<SCRIPT
#!/bin/sh
for a in "\$@"; do echo "\$a"; done >>"$ROOT/given"
SCRIPT
chmod +x "$ROOT/bin/browser"
export BROWSER="$ROOT/bin/browser"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
start_app

sheet() { xdotool search --onlyvisible --name '^ｵﾌﾟｼｮﾝ$' 2>/dev/null | head -n 1 | grep .; }
icon=$(tray_icon_window)
read -r x y w h < <(geometry "$icon")
xdotool mousemove $((x + w / 2)) $((y + h / 4)) click 3
wait_for 10 menu_open || fail "no tray menu"
xdotool key Up Up Return
wait_for 10 sheet || fail "the options sheet did not open"
xdotool windowactivate --sync "$(sheet)" >/dev/null 2>&1 || true
xdotool key F1
wait_for 10 test -s "$ROOT/given" || fail "the browser was given nothing; log: $(cat "$ROOT/app.log")"
sleep 1 # a second call would come within this time
expect_eq "$(wc -l <"$ROOT/given")" 1 "arguments given to the browser"
given=$(cat "$ROOT/given")
page=${given#file://}
[ -f "$page" ] || fail "the browser was given no file: $given"
# The browser follows the page's refresh: to the options page's first tab.
target=$(sed -n 's/.*http-equiv="refresh" content="0; url=\([^"]*\)".*/\1/p' "$page")
case "$target" in
file:///*/options.html#common) ;;
*) fail "the forwarding page leads to '$target'" ;;
esac
path=$("$PY" -c 'import sys, urllib.parse; print(urllib.parse.unquote(urllib.parse.urlsplit(sys.argv[1]).path))' "$target")
grep -q 'id="common"' "$path" || fail "$path has no section 'common'"
