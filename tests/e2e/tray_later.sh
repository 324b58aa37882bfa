#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A tray that comes after the start gets the icon and the fallback window goes; when the tray
# goes the window comes back.
source "$(dirname "$0")/lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
start_session --no-tray
start_app
wait_for 10 fallback_window || fail "no fallback window; log: $(cat "$ROOT/app.log")"

start_tray
wait_for 10 tray_icon_window || fail "no tray icon once the tray came"
no_fallback() { ! fallback_window; }
wait_for 10 no_fallback || fail "fallback window still shown with a tray"

kill "$TRAY_PID"
wait "$TRAY_PID" 2>/dev/null || true
wait_for 10 fallback_window || fail "fallback window not back after the tray went"
kill -0 "$APP_PID" || fail "program ended: $(cat "$ROOT/app.log")"
