#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a source text has no finished translation in a .ts file.

Usage: check_translations.py LUPDATE SOURCE_DIR TS_FILE
Runs lupdate over the sources into a temporary copy of TS_FILE and names every text that is
new (missing from TS_FILE), unfinished, empty, or no longer in the sources.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def messages(path):
    """(context, source) -> (translation text, translation type) of a .ts file."""
    result = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            result[(name, message.findtext("source"))] = (
                translation.text or "" if translation is not None else "",
                translation.get("type", "") if translation is not None else "unfinished",
            )
    return result


def problems(lupdate, source_dir, ts_file):
    with tempfile.TemporaryDirectory() as tmp:
        fresh = os.path.join(tmp, os.path.basename(ts_file))
        shutil.copyfile(ts_file, fresh)
        run = subprocess.run(
            [lupdate, "-silent", "-no-obsolete", "-locations", "none", "-extensions", "cpp,h,ui",
             "-tr-function-alias", "QT_TRANSLATE_NOOP+=CORE_TRANSLATE_NOOP",
             os.path.join(source_dir, "src"), os.path.join(source_dir, "res", "ui"), "-ts", fresh],
            capture_output=True, text=True)
        if run.returncode != 0:
            return [f"lupdate failed: {run.stderr.strip()}"]
        current = messages(fresh)
    committed = messages(ts_file)
    found = []
    for (context, source), (text, kind) in sorted(current.items()):
        if (context, source) not in committed:
            found.append(f"{context}: {source!r}: missing from {os.path.basename(ts_file)}")
        elif kind in ("unfinished", "vanished", "obsolete") or not text:
            found.append(f"{context}: {source!r}: translation not finished")
    for context, source in sorted(set(committed) - set(current)):
        found.append(f"{context}: {source!r}: no longer in the sources")
    return found


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    found = problems(argv[1], argv[2], argv[3])
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
