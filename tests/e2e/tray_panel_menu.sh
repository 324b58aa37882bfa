#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tray menu opened by a right click on the icon in xfce4-panel, started before the program
# (the panel shows the menu from DBusMenu) or after it (the icon is embedded, Qt pops the menu):
# its items are greyed as the program's state asks, and its exit item ends the program, saving.
#   tray_panel_menu.sh before|after PROGRAM
source "$(dirname "$0")/lib.sh"
order=$1
FUSENPAD97="${2:-$FUSENPAD97}"
start_session --no-tray
start_session_bus
export NO_AT_BRIDGE=1
conf="$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
mkdir -p "$conf"
cp "$E2E_DIR/tray_sni_panel.xml" "$conf/xfce4-panel.xml" # one panel at the top, the tray first in it

items() {
    dbus-send --session --reply-timeout=2000 --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
        string:RegisteredStatusNotifierItems 2>/dev/null | sed -n 's/.*string "\(.*\)\/StatusNotifierItem"/\1/p'
}
embedded_icon() {
    local w
    for w in $(xdotool search --classname '^fusenpad97$'); do
        [ "$(geometry "$w" | awk '{print ($2 < 31 && $3 > 1 && $3 < 40 && $4 > 1 && $4 < 40)}')" = 1 ] \
            && xwininfo -id "$w" | grep -q IsViewable && echo "$w" && return 0
    done
    return 1
}
start_panel() {
    xfce4-panel >"$ROOT/panel.log" 2>&1 &
    SESSION_PIDS+=($!)
    wait_for 15 xdotool search --onlyvisible --classname '^xfce4-panel$' || fail "no panel: $(cat "$ROOT/panel.log")"
}
# The panel's own menu window, or Qt's popup for the embedded icon.
panel_menu() {
    local w
    for w in $(xwininfo -root -children | awk '/^ +0x[0-9a-f]+ /{print $1}'); do
        xprop -id "$w" WM_CLASS 2>/dev/null | grep -q '"wrapper-2.0"' || continue
        xwininfo -id "$w" | grep -q IsViewable || continue
        [ "$(geometry "$w" | awk '{print ($4 > 100)}')" = 1 ] && echo "$w" && return 0
    done
    return 1
}

write_memos "x=100,y=120,w=160,h=88,text=one" "x=600,y=300,w=120,h=80,secret=1,text=secret"
# Qt picks StatusNotifierItem once, at the start, if a host is registered with the watcher.
host_registered() {
    dbus-send --session --reply-timeout=2000 --print-reply --dest=org.kde.StatusNotifierWatcher \
        /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
        string:IsStatusNotifierHostRegistered 2>/dev/null | grep -q 'boolean true'
}
if [ "$order" = before ]; then
    start_panel
    wait_for 15 host_registered || fail "xfce4-panel registered no status notifier host"
    start_app
    wait_for 10 items || fail "no status notifier item registered; log: $(cat "$ROOT/app.log")"
else
    start_app
    sleep 1
    start_panel
    wait_for 10 embedded_icon || fail "the icon was not embedded in the panel; log: $(cat "$ROOT/app.log")"
fi
wait_for 10 window_at "100 120 160 88" || fail "note not shown"
# A moved note is a change that only the exit saves.
xdotool windowmove "$(window_at "100 120 160 88")" 304 400
wait_for 5 window_at "304 400 160 88" || fail "moved note at $(for w in $(note_windows); do geometry "$w"; done)"
sleep 1 # a window-manager move counts once the moves have stopped a moment

# The panel shows a registered item once it has fetched its icon (yellow, the note's colour):
# the right click goes there, and is tried again if the panel was not ready for it.
icon_at() {
    screenshot
    "$PY" - "$ROOT/shot.png" <<'PY'
import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert("RGB")
hits = [(x, y) for x in range(0, 60) for y in range(0, 30)
        if (lambda p: p[0] > 200 and p[1] > 180 and p[2] < 150)(im.getpixel((x, y)))]
if not hits:
    sys.exit(1)
print(sum(x for x, _ in hits) // len(hits), sum(y for _, y in hits) // len(hits))
PY
}
right_click_for() {
    local attempt x y
    for attempt in 1 2 3; do
        wait_for 10 icon_at || fail "no icon in the panel"
        read -r x y < <(icon_at)
        xdotool mousemove "$x" "$y" click 3
        wait_for 3 "$1" && return 0
    done
    return 1
}
if [ "$order" = before ]; then
    # A host without DBusMenu only asks the item for its menu: the program pops it itself.
    xdotool mousemove 200 200
    dbus-send --session --print-reply --dest="$(items)" /StatusNotifierItem org.kde.StatusNotifierItem.ContextMenu \
        int32:200 int32:200 >/dev/null
    wait_for 5 menu_open || fail "no menu when the host asked for it"
    xdotool key Escape
    menu_closed() { ! menu_open; }
    wait_for 5 menu_closed || fail "the asked-for menu did not close"
    right_click_for panel_menu || fail "the panel showed no menu for the icon"
    # The panel's menu is the program's, enabled as it opened: nothing on the clipboard, no
    # hidden normal note, one hidden secret note.
    service=$(items)
    layout=$(dbus-send --session --print-reply --dest="$service" /MenuBar com.canonical.dbusmenu.GetLayout \
        int32:0 int32:-1 array:string:label,enabled \
        | awk '/"enabled"/{getline; e=$NF} /"label"/{getline; sub(/^[^"]*"/, ""); sub(/"$/, ""); print e " " $0}')
    for expected in "true 新規作成 ..." "false ｸﾘｯﾌﾟﾎﾞｰﾄﾞから作成" "false 通常ﾒﾓ表示" "true ｼｰｸﾚｯﾄﾒﾓ表示" \
        "true Fusenpad97の終了"; do
        grep -qxF "$expected" <<<"$layout" || fail "menu item not '$expected'; the menu: $layout"
    done
else
    right_click_for menu_open || fail "no menu for the embedded icon"
fi
exit_through_menu
expect_eq "$(dump_memos | head -n 1 | cut -d' ' -f1-4)" "304 400 160 88" "saved place of the moved note"
