#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the user manual: every page is UTF-8 HTML without scripts or outside resources, and
every local link, anchor and image it names exists. A folder holding an index.html is a
translation: it has the same pages with the same anchors. Every page the program's help opens
(the "page.html#anchor" texts of HELP_HEADER) exists in each language.

  check_manual.py MANUAL_DIR [HELP_HEADER]
"""
import html.parser
import pathlib
import re
import sys
import urllib.parse


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.ids = set()
        self.refs = []  # (tag, attribute, value)
        self.scripts = 0

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if "id" in attrs:
            self.ids.add(attrs["id"])
        if tag == "a" and "name" in attrs:
            self.ids.add(attrs["name"])
        if tag == "script" or any(k.startswith("on") for k in attrs):
            self.scripts += 1
        for key in ("href", "src"):
            if attrs.get(key) is not None:
                self.refs.append((tag, key, attrs[key]))


def read_pages(folder, root, problems):
    pages = {}
    for path in sorted(folder.glob("*.html")):
        name = path.relative_to(root).as_posix()
        data = path.read_bytes()
        try:
            text = data.decode("utf-8")
        except UnicodeDecodeError as e:
            problems.append(f"{name}: not UTF-8 at byte {e.start}")
            continue
        if '<meta charset="utf-8">' not in text:
            problems.append(f"{name}: no <meta charset=\"utf-8\">")
        page = Page()
        page.feed(text)
        pages[path.resolve()] = (name, page)
    return pages


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    problems = []
    languages = [root] + sorted(d for d in root.iterdir() if (d / "index.html").is_file())
    pages = {}
    for folder in languages:
        pages.update(read_pages(folder, root, problems))
    for path in sorted(root.rglob("*.css")):
        css = path.read_text(encoding="utf-8")
        if "@import" in css or "url(" in css:
            problems.append(f"{path.name}: loads other files")
    if not (root / "index.html").is_file():
        problems.append("no index.html")

    for path, (name, page) in pages.items():
        if page.scripts:
            problems.append(f"{name}: holds script")
        for tag, key, value in page.refs:
            url = urllib.parse.urlsplit(value)
            if url.scheme or url.netloc:
                # Only links a reader follows may leave the manual; nothing is loaded from outside.
                if tag != "a":
                    problems.append(f"{name}: <{tag} {key}> loads {value}")
                continue
            target = (path.parent / urllib.parse.unquote(url.path)).resolve() if url.path else path
            if root not in target.parents or not target.is_file():
                problems.append(f"{name}: {value} does not exist")
                continue
            if url.fragment:
                linked = pages.get(target)
                if linked is None or url.fragment not in linked[1].ids:
                    problems.append(f"{name}: anchor {value} does not exist")

    # A translation has the same pages and anchors, so that the help finds its place there too.
    originals = {p.name: page for p, (_, page) in pages.items() if p.parent == root}
    for folder in languages[1:]:
        own = {p.name: page for p, (_, page) in pages.items() if p.parent == folder}
        for missing in sorted(originals.keys() - own.keys()):
            problems.append(f"{folder.name}/{missing}: missing")
        for extra in sorted(own.keys() - originals.keys()):
            problems.append(f"{folder.name}/{extra}: not in the original manual")
        for file in sorted(originals.keys() & own.keys()):
            for anchor in sorted(originals[file].ids - own[file].ids):
                problems.append(f"{folder.name}/{file}: no anchor {anchor}")
            for anchor in sorted(own[file].ids - originals[file].ids):
                problems.append(f"{folder.name}/{file}: anchor {anchor} not in the original")

    if len(sys.argv) > 2:
        help_pages = re.findall(r'"([\w-]+\.html(?:#[\w-]+)?)"', pathlib.Path(sys.argv[2]).read_text())
        if not help_pages:
            problems.append(f"{sys.argv[2]}: names no help page")
        for folder in languages:
            for help_page in help_pages:
                file, _, anchor = help_page.partition("#")
                found = pages.get((folder / file).resolve())
                if found is None or (anchor and anchor not in found[1].ids):
                    problems.append(f"help page {help_page} missing in {folder.relative_to(root.parent)}")

    for p in problems:
        print(p)
    print(f"{len(pages)} pages in {len(languages)} languages checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
