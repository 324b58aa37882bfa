#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A StatusNotifierItem host on the session bus (xfce4-panel's status tray): the icon registers
# there and no fallback window shows; when the panel ends the window comes, and when it is back
# the icon registers again and the window goes.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session --no-tray
start_session_bus
export NO_AT_BRIDGE=1
conf="$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
mkdir -p "$conf"
cp "$E2E_DIR/tray_sni_panel.xml" "$conf/xfce4-panel.xml" # one panel holding the status tray

watcher() {
    dbus-send --session --reply-timeout=2000 --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.ListNames | grep -q '"org.kde.StatusNotifierWatcher"'
}
items() {
    dbus-send --session --reply-timeout=2000 --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
        string:RegisteredStatusNotifierItems 2>/dev/null | grep -c StatusNotifierItem
}
registered() { [ "$(items)" -ge 1 ]; }
start_panel() {
    xfce4-panel >"$ROOT/panel.log" 2>&1 &
    PANEL_PID=$!
    SESSION_PIDS+=("$PANEL_PID")
    wait_for 15 watcher || fail "xfce4-panel has no status notifier watcher: $(cat "$ROOT/panel.log")"
}
start_panel
start_app
wait_for 10 registered || fail "no status notifier item registered; log: $(cat "$ROOT/app.log")"
sleep 4 # past the start's grace period
! fallback_window >/dev/null || fail "fallback window shown although the icon is in the tray"

kill "$PANEL_PID"
wait_for 10 eval '! kill -0 "$PANEL_PID"' || kill -KILL "$PANEL_PID"
wait "$PANEL_PID" 2>/dev/null || true
wait_for 10 fallback_window || fail "no fallback window once the panel ended"

start_panel
wait_for 10 registered || fail "icon not registered again with the new panel"
no_fallback() { ! fallback_window; }
wait_for 10 no_fallback || fail "fallback window still shown with the panel back"
kill -0 "$APP_PID" || fail "program ended: $(cat "$ROOT/app.log")"
