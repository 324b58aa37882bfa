#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when an #include "..." in the source tree points upward or across the layers, or
when a file declares ahead a class that a room it may not use defines.

Usage: check_includes.py SRC_DIR
Prints one line per offending include or declaration (file, line, what, why) and exits 1.
"""
import os
import re
import sys

# Each room with the rooms it may include, top to bottom. Keep in step with
# docs/architecture.md.
BELOW_WINDOWS = ["doc", "settings", "platform", "model", "text"]
ALLOWED = {
    "app": ["main", "edit", "memo"] + BELOW_WINDOWS,
    "main": ["edit", "memo"] + BELOW_WINDOWS,
    "edit": ["memo"] + BELOW_WINDOWS,
    "memo": BELOW_WINDOWS,
    "doc": ["settings", "platform", "model", "text"],
    "settings": ["platform/Codec.h", "model", "text"],
    "platform": ["model", "text"],
    "model": ["text"],
    "text": [],
    "tool": ["settings", "platform/Codec.h", "platform/CoreTexts.h", "platform/Translations.h", "model", "text"],
}
# Declarations ahead that are known to break the table, as (file, class); an entry no longer
# needed is reported.
KNOWN_FORWARD: set = set()
# Headers outside src/ that every room may use: the command ids and Qt's generated forms.
SHARED = re.compile(r"^(resource\.h|ui_[A-Za-z0-9_]+\.h)$")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = (".h", ".hpp", ".cpp", ".cc", ".c")
HEADERS = (".h", ".hpp")
# At file scope only: "class X;" is a declaration ahead, "class X ... {" a definition.
FORWARD = re.compile(r"^\s*(?:class|struct)\s+([A-Za-z_]\w*)\s*;")
DEFINITION = re.compile(r"^\s*(?:class|struct)\s+([A-Za-z_]\w*)\b(?:\s+final)?\s*(?::[^;{]*)?(?:\{|$)")
QUOTED = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'')


def allows(room, target):
    for entry in ALLOWED[room]:
        if target == entry or target.startswith(entry + "/"):
            return True
    return False


def code_lines(path):
    """(line number, text, brace depth before the line), strings and comments left out."""
    depth = 0
    in_comment = False
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            text = QUOTED.sub('""', line)
            if in_comment:
                end = text.find("*/")
                if end < 0:
                    continue
                text = text[end + 2 :]
                in_comment = False
            text = re.sub(r"/\*.*?\*/", "", text)
            if "/*" in text:
                text, in_comment = text[: text.index("/*")], True
            text = text.split("//")[0]
            yield number, text, depth
            depth += text.count("{") - text.count("}")


def class_homes(src):
    """Each class defined at file scope in a header: the headers (relative to src) that define it."""
    homes = {}
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for file in sorted(files):
            if not file.endswith(HEADERS):
                continue
            path = os.path.join(root, file)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            for _, text, depth in code_lines(path):
                m = DEFINITION.match(text)
                if depth == 0 and m and not FORWARD.match(text):
                    homes.setdefault(m.group(1), set()).add(rel)
    return homes


def check_forward(src, path, homes, seen_known):
    rel = os.path.relpath(path, src).replace(os.sep, "/")
    room = rel.split("/")[0]
    problems = []
    for number, text, depth in code_lines(path):
        m = FORWARD.match(text)
        if depth != 0 or not m or m.group(1) not in homes:
            continue
        places = homes[m.group(1)]
        if (rel, m.group(1)) in KNOWN_FORWARD:
            seen_known.add((rel, m.group(1)))
            continue
        if any(p.split("/")[0] == room or allows(room, p) for p in places):
            continue
        home = sorted(places)[0]
        problems.append(
            f"{rel}:{number}: class {m.group(1)}; names a class of {home.split('/')[0]} "
            f"({home}), which {room} may not use"
        )
    return problems


def check_file(src, path):
    rel = os.path.relpath(path, src).replace(os.sep, "/")
    room = rel.split("/")[0]
    if room not in ALLOWED:
        return [f"{rel}: room '{room}' is not in the layer table"]
    problems = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            name = m.group(1)
            local = os.path.normpath(os.path.join(os.path.dirname(path), name))
            if "/" not in name and os.path.exists(local):
                continue  # a header of the same folder
            if "/" not in name and SHARED.match(name):
                continue
            target = os.path.relpath(local if name.startswith(".") else os.path.join(src, name), src)
            target = target.replace(os.sep, "/")
            if target.startswith("../"):
                problems.append(f'{rel}:{number}: #include "{name}" reaches outside src/')
                continue
            if target.split("/")[0] == room and "/" in target:
                continue
            if "/" not in target:
                problems.append(f'{rel}:{number}: #include "{name}" names no room')
            elif not allows(room, target):
                problems.append(
                    f'{rel}:{number}: #include "{name}" points from {room} to '
                    f'{target.split("/")[0]}, which {room} may not use'
                )
    return problems


def check_tree(src):
    problems = []
    homes = class_homes(src)
    seen_known = set()
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for file in sorted(files):
            if file.endswith(SOURCES):
                path = os.path.join(root, file)
                found = check_file(src, path)
                # A file of an unknown room is reported once, by the include check.
                if not found or "is not in the layer table" not in found[0]:
                    found += check_forward(src, path, homes, seen_known)
                problems += found
    for rel, name in sorted(KNOWN_FORWARD - seen_known):
        problems.append(f"{rel}: class {name}; is no longer declared there: drop it from KNOWN_FORWARD")
    return problems


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    problems = check_tree(argv[1])
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
