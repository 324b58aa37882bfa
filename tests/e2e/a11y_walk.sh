#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every window through the accessibility bus: no shown control without a name, none named by
# its value or with its shortcut. With "fallback" the desktop has no notification area.
#   a11y_walk.sh PROGRAM [fallback]
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/commands_lib.sh"
source "$(dirname "$0")/a11y_lib.sh"
FUSENPAD97="${1:-$FUSENPAD97}"
mode="${2:-tray}"
if [ "$mode" = fallback ]; then start_session --no-tray; else start_session; fi
start_a11y_bus
write_memos "x=100,y=120,w=200,h=120,text=一行目\\n二行目" "x=400,y=300,w=160,h=80,text=二枚目"
start_app
wait_for 10 window_at "400 300 160 80" || fail "notes not shown"

report=$ROOT/walk.txt
: >"$report"
walk() { atspi "$@" >>"$report"; }

if [ "$mode" = fallback ]; then
    wait_for 10 fallback_window || fail "no fallback window"
    walk walk
else
    walk walk # the notes
    open_new_edit_window
    sleep 0.5
    walk walk
    xdotool windowactivate --sync "$EDIT_WINDOW" key ctrl+q
    wait_for 5 eval '! new_edit_window' || fail "edit window stays open"
    # From the tray menu, counted from its end: exit, options, help, restore, search.
    for item in "Up Up:ｵﾌﾟｼｮﾝ" "Up Up Up Right Down:ﾊﾞｰｼﾞｮﾝ情報" "Up Up Up Up:削除したﾒﾓを元に戻す" \
        "Up Up Up Up Up:ﾒﾓの検索"; do
        keys=${item%%:*} title=${item#*:}
        icon=$(tray_icon_window)
        read -r x y w h < <(geometry "$icon")
        xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
        wait_for 10 menu_open || fail "no tray menu"
        # shellcheck disable=SC2086
        xdotool key $keys Return
        if [ "$title" = ｵﾌﾟｼｮﾝ ]; then walk tabs "$title"; else walk walk "$title"; fi
        grep -q "^window	$title" "$report" || fail "$title not walked"
        xdotool key Escape
        sleep 0.5
    done
fi
cat "$report"
windows=$(grep -c '^window' "$report")
[ "$windows" -ge 2 ] || fail "too few windows walked: $windows"
! grep -qv '^window' "$report" || fail "controls without a fitting name (above)"
! grep -v '	0$' "$report" | grep -q '^window' || fail "unnamed controls (above)"
