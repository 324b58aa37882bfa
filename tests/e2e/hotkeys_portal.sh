#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Hotkeys in a Wayland session go through the desktop portal's global shortcuts.
#   fake-bind   a portal that binds them: one session with the hotkey page's names and the
#               user's keys, no X grab left, and the portal's Activated runs the action
#   fake-empty  a portal that answers success and binds nothing: the X grabs come back
#   kde         Debian's xdg-desktop-portal with the KDE backend and kglobalaccel, whose
#               backend (Plasma 5.27) binds nothing and opens its settings: the X grabs come back
#   hotkeys_portal.sh MODE PROGRAM PORTAL_FAKE
source "$(dirname "$0")/lib.sh"
mode=$1
FUSENPAD97="${2:-$FUSENPAD97}"
FAKE=$3
start_session
mkdir -p "$ROOT/bin"
cat >"$ROOT/bin/xdg-open" <<SCRIPT
#!/bin/sh
echo "\$@" >>"$ROOT/opened"
SCRIPT
chmod +x "$ROOT/bin/xdg-open"
export PATH="$ROOT/bin:$PATH" NO_AT_BRIDGE=1
[ "$mode" = kde ] && export XDG_CURRENT_DESKTOP=KDE
start_session_bus
if [ "$mode" != kde ]; then
    "$FAKE" "${mode#fake-}" >"$ROOT/portal.log" 2>&1 &
    SESSION_PIDS+=($!)
    portal_there() {
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.freedesktop.portal.Desktop | grep -q true
    }
    wait_for 10 portal_there || fail "the fake portal did not start: $(cat "$ROOT/portal.log")"
fi

# Ctrl+Alt+N for a new note, Ctrl+Alt+H to show and hide all.
write_setting HotKey Flag0 3
write_setting HotKey VKey0 78
write_setting HotKey Flag2 3
write_setting HotKey VKey2 72
export XDG_SESSION_TYPE=wayland
start_app
unset XDG_SESSION_TYPE

press_for_edit() {
    xdotool key ctrl+alt+n
    wait_for 1 new_edit_window
}
case $mode in
fake-bind)
    bound() { [ "$(grep -c '^bind ' "$ROOT/portal.log")" = 2 ]; }
    wait_for 10 bound || fail "the portal got no shortcuts: $(cat "$ROOT/portal.log")"
    expect_eq "$(grep '^bind ' "$ROOT/portal.log" | tr '\n' ';')" \
        "bind new-note|新規作成 - 編集|CTRL+ALT+n;bind show-hide-all|全ﾒﾓの表示／非表示|CTRL+ALT+h;" "bound shortcuts"
    sleep 1 # the answer has come
    ! press_for_edit || fail "an X grab fired beside the portal's shortcut"
    dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop /test \
        org.fusenpad97.FakePortal.Trigger string:new-note >/dev/null
    wait_for 10 new_edit_window || fail "the portal's Activated opened no edit window; log: $(cat "$ROOT/app.log")"
    ;;
fake-empty)
    wait_for 10 grep -q '^bind new-note' "$ROOT/portal.log" || fail "the portal got no shortcuts"
    wait_for 10 press_for_edit || fail "no X grab after the portal bound nothing"
    ;;
kde)
    # The backend answers the bind by opening its shortcut settings.
    wait_for 30 grep -q '^systemsettings://kcm_keys/' "$ROOT/opened" \
        || fail "the KDE backend got no bind: $(tail -n 30 "$ROOT/dbus.log")"
    wait_for 10 press_for_edit || fail "no X grab after the KDE backend bound nothing"
    ;;
esac
kill -0 "$APP_PID" || fail "the program ended: $(cat "$ROOT/app.log")"
