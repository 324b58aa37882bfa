#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the program's accessible objects on the AT-SPI bus, as a screen reader does.

  a11y_atspi.py walk PID [TITLE]    one line per shown window: "window<TAB>title<TAB>count", then
                                    one "unnamed<TAB>role<TAB>path" or "misnamed<TAB>..." per fault;
                                    with TITLE, once that window is shown (fails if it never is)
  a11y_atspi.py tabs PID TITLE      walks the dialog TITLE once per page of its tab list
  a11y_atspi.py notes PID           one line per note object: "note<TAB>role<TAB>name<TAB>text"
  a11y_atspi.py focus PID CMD...    runs CMD (xdotool), prints the name of each object that gets
                                    the focus within 5 s: "focus<TAB>role<TAB>name"
  a11y_atspi.py renamed PID CMD...  the same for objects whose name changes: "renamed<TAB>role<TAB>name"
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_SLIDER, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_DATE_EDITOR, pyatspi.ROLE_LINK, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_MENU,
}
WINDOWS = {pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG}


def app(pid):
    end = time.time() + 15
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for a in desktop:
            try:
                if a is not None and a.get_process_id() == pid:
                    return a
            except Exception:
                pass
        time.sleep(0.2)
    sys.exit(f"no accessible application with pid {pid}")


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def text_of(acc):
    try:
        t = acc.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return None


def value_text(acc):
    """What a control shows as its value: a combo box's current item, an entry's text."""
    if acc.getRole() == pyatspi.ROLE_COMBO_BOX:
        for c in acc:
            if c is not None and c.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
                return text_of(c)
        try:
            return acc.queryValue() and None
        except NotImplementedError:
            return None
    return None


def faults(acc, path=""):
    """Shown interactive objects without a name, or named by their value or with a shortcut."""
    out = []
    for i, c in enumerate(acc):
        if c is None or not showing(c):
            continue
        p = f"{path}/{i}:{c.getRoleName()}"
        role = c.getRole()
        focusable = c.getState().contains(pyatspi.STATE_FOCUSABLE)
        if role in INTERACTIVE or (focusable and role not in WINDOWS and role != pyatspi.ROLE_SCROLL_BAR):
            name = c.name or ""
            if not name.strip():
                out.append(("unnamed", c.getRoleName(), p))
            elif "\t" in name and role in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON):
                out.append(("misnamed", c.getRoleName(), f"{p} {name!r}"))
            elif role == pyatspi.ROLE_COMBO_BOX and name == value_text(c) and role != pyatspi.ROLE_MENU_ITEM:
                out.append(("misnamed", c.getRoleName(), f"{p} {name!r} (its value)"))
        if role != pyatspi.ROLE_COMBO_BOX:  # a combo box's popup list is its own
            out += faults(c, p)
    return out


def windows(a):
    """The shown top-level objects but the main frame's single pixel."""
    return [w for w in a if w is not None and showing(w) and note_like(w)]


def print_walk(w, label=None):
    found = faults(w)
    if not (w.name or "").strip():
        found.insert(0, ("unnamed", w.getRoleName(), "/"))
    print(f"window\t{label or w.name}\t{sum(1 for f in found if f[0] == 'unnamed')}")
    for f in found:
        print("\t".join(f))


def shown_window(pid, title):
    """Waits for the window TITLE: a walk before it is up would pass without reading it."""
    end = time.time() + 10
    while time.time() < end:
        found = next((w for w in windows(app(pid)) if w.name == title), None)
        if found is not None:
            return found
        time.sleep(0.2)
    sys.exit(f"no window {title!r}")


def walk(pid, title=None):
    if title is not None:
        shown_window(pid, title)
    for w in windows(app(pid)):
        print_walk(w)


def page_tabs(acc):
    for c in acc:
        if c is None:
            continue
        if c.getRole() == pyatspi.ROLE_PAGE_TAB_LIST:
            return [t for t in c if t is not None and t.getRole() == pyatspi.ROLE_PAGE_TAB]
        found = page_tabs(c)
        if found:
            return found
    return []


def tabs(pid, title):
    dialog = shown_window(pid, title)
    for t in page_tabs(dialog):
        t.queryAction().doAction(0)
        time.sleep(0.3)
        print_walk(dialog, f"{title}/{t.name}")


def note_like(w):
    ext = w.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return ext.width >= 15 and ext.height >= 15


def note_objects(a):
    """The notes: top-level objects the size of a note that are not one of the titled windows."""
    out = []
    for w in a:
        if w is None or w.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG):
            continue
        if not note_like(w) or w.name in ("Fusenpad97",):
            continue
        out.append(w)
    return out


def notes(pid):
    for w in note_objects(app(pid)):
        text = text_of(w)
        if text is None:
            text = w.description
        shown = "shown" if showing(w) else "hidden"
        print("note\t" + "\t".join([w.getRoleName(), shown, w.name or "", (text or "").replace("\n", "\\n")]))


def listen(pid, kind, cmd):
    """Runs cmd and prints the objects that the events of one kind come from within 5 s."""
    app(pid)
    seen = []
    event_type = {"focus": "object:state-changed:focused", "renamed": "object:property-change:accessible-name"}[kind]

    def on_event(event):
        if (kind != "focus" or event.detail1 == 1) and event.source is not None:
            seen.append((event.source.getRoleName(), event.source.name or ""))

    pyatspi.Registry.registerEventListener(on_event, event_type)
    GLib.timeout_add(300, lambda: subprocess.run(cmd, check=True) and False)
    GLib.timeout_add(5000, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    for role, name in seen:
        print(f"{kind}\t{role}\t{name}")


def main():
    verb, pid = sys.argv[1], int(sys.argv[2])
    if verb == "walk":
        walk(pid, sys.argv[3] if len(sys.argv) > 3 else None)
    elif verb == "tabs":
        tabs(pid, sys.argv[3])
    elif verb == "notes":
        notes(pid)
    elif verb in ("focus", "renamed"):
        listen(pid, verb, sys.argv[3:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
