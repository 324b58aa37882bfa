# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the accessibility tests; source after lib.sh.
#   start_a11y_bus   a private session bus with the accessibility bus on it, for the program
#                    and for a11y_atspi.py
#   atspi VERB ...   a11y_atspi.py on the running program

start_a11y_bus() {
    start_session_bus
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
}

atspi() {
    local verb=$1
    shift
    "$PY" "$E2E_DIR/a11y_atspi.py" "$verb" "$APP_PID" "$@"
}
