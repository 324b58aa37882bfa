#!/usr/bin/env python3
"""Fails when an #include "..." in the source tree points upward or across the layers.

Usage: check_includes.py SRC_DIR
Prints one line per offending include (file, line, include, why) and exits 1.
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
# Headers outside src/ that every room may use: the command ids and Qt's generated forms.
SHARED = re.compile(r"^(resource\.h|ui_[A-Za-z0-9_]+\.h)$")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = (".h", ".hpp", ".cpp", ".cc", ".c")


def allows(room, target):
    for entry in ALLOWED[room]:
        if target == entry or target.startswith(entry + "/"):
            return True
    return False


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
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for file in sorted(files):
            if file.endswith(SOURCES):
                problems += check_file(src, os.path.join(root, file))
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
