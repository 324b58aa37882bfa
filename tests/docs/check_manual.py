#!/usr/bin/python3
"""Checks the user manual: every page is UTF-8 HTML without scripts or outside resources, and
every local link, anchor and image it names exists.

  check_manual.py MANUAL_DIR
"""
import html.parser
import pathlib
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


def main():
    root = pathlib.Path(sys.argv[1])
    problems = []
    pages = {}
    for path in sorted(root.glob("*.html")):
        data = path.read_bytes()
        try:
            text = data.decode("utf-8")
        except UnicodeDecodeError as e:
            problems.append(f"{path.name}: not UTF-8 at byte {e.start}")
            continue
        if '<meta charset="utf-8">' not in text:
            problems.append(f"{path.name}: no <meta charset=\"utf-8\">")
        page = Page()
        page.feed(text)
        pages[path.name] = page
    for path in sorted(root.glob("*.css")):
        css = path.read_text(encoding="utf-8")
        if "@import" in css or "url(" in css:
            problems.append(f"{path.name}: loads other files")
    if "index.html" not in pages:
        problems.append("no index.html")

    for name, page in pages.items():
        if page.scripts:
            problems.append(f"{name}: holds script")
        for tag, key, value in page.refs:
            url = urllib.parse.urlsplit(value)
            if url.scheme or url.netloc:
                # Only links a reader follows may leave the manual; nothing is loaded from outside.
                if tag != "a":
                    problems.append(f"{name}: <{tag} {key}> loads {value}")
                continue
            target = name if not url.path else urllib.parse.unquote(url.path)
            file = (root / target).resolve()
            if root.resolve() not in file.parents or not file.is_file():
                problems.append(f"{name}: {value} does not exist")
                continue
            if url.fragment:
                linked = pages.get(file.name) if file.parent == root.resolve() else None
                if linked is None or url.fragment not in linked.ids:
                    problems.append(f"{name}: anchor {value} does not exist")

    for p in problems:
        print(p)
    print(f"{len(pages)} pages checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
