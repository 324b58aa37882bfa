#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# F1 hands the desktop's opener exactly one file URL of the manual, a file that exists:
#   help_f1.sh PROGRAM          the Japanese page on the edit window
#   help_f1.sh PROGRAM en       under an English locale, the English pages on the edit window
#                               and on the options sheet's first page, with its anchor
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
language="${2:-ja}"
if [ "$language" = en ]; then
    E2E_LANG=en_US.UTF-8 start_session
else
    start_session
fi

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

# Presses F1 and checks the one URL opened against a pattern and the page's heading.
expect_help() {
    local pattern=$1 heading=$2 url path
    rm -f "$ROOT/opened"
    xdotool key F1
    wait_for 10 test -s "$ROOT/opened" || fail "F1 opened nothing; log: $(cat "$ROOT/app.log")"
    sleep 1 # a second call would come within this time
    expect_eq "$(grep -c '^call' "$ROOT/opened")" 1 "calls of xdg-open"
    expect_eq "$(grep '^call' "$ROOT/opened")" "call 1" "arguments of the call"
    url=$(sed -n 's/^arg //p' "$ROOT/opened")
    # A page with a section comes as a forwarding page: where a browser goes from it counts.
    case "$url" in
    file:///*/fusenpad97-help-*.html)
        url=$(sed -n 's/.*http-equiv="refresh" content="0; url=\([^"]*\)".*/\1/p' "${url#file://}") ;;
    esac
    # shellcheck disable=SC2254
    case "$url" in
    $pattern) ;;
    *) fail "not the page $pattern: $url" ;;
    esac
    path=$("$PY" -c 'import sys, urllib.parse; print(urllib.parse.unquote(urllib.parse.urlsplit(sys.argv[1]).path))' "$url")
    [ -f "$path" ] || fail "$path does not exist"
    grep -q "<h1>$heading</h1>" "$path" || fail "$path is not the page headed $heading"
    anchor=${url#*#}
    if [ "$anchor" != "$url" ]; then
        grep -q "id=\"$anchor\"" "$path" || fail "$path has no anchor $anchor"
    fi
}

open_new_edit_window
xdotool windowactivate --sync "$EDIT_WINDOW" >/dev/null 2>&1 || true
if [ "$language" = en ]; then
    expect_help 'file:///*/manual/en/edit.html' 'The Edit Window'
    xdotool key ctrl+q
    closed() { ! xdotool search --onlyvisible --name '^Edit Note' >/dev/null; }
    wait_for 10 closed || fail "Ctrl+Q did not close the edit window"
    # The tray menu's last items are the exit and the options.
    icon=$(tray_icon_window)
    read -r ix iy iw ih < <(geometry "$icon")
    xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 3
    wait_for 10 menu_open || fail "no tray menu"
    xdotool key Up Up Return
    options() { xdotool search --onlyvisible --name '^Options$' | head -n 1 | grep .; }
    wait_for 10 options || fail "no options sheet named 'Options'"
    xdotool windowactivate --sync "$(options)" >/dev/null 2>&1 || true
    sleep 0.5
    expect_help 'file:///*/manual/en/options.html#common' 'Options'
    xdotool key Escape
else
    expect_help 'file:///*/manual/edit.html' '編集画面'
fi
