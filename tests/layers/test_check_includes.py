#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The include-direction check: the real tree passes; a copy with one planted include fails."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, "check_includes.py")
SRC = os.environ.get("FUSENPAD_SRC", os.path.join(HERE, "..", "..", "src"))


def run(src):
    r = subprocess.run([sys.executable, CHECKER, src], capture_output=True, text=True)
    return r.returncode, r.stdout


class IncludeLayers(unittest.TestCase):
    def test_real_tree_passes(self):
        code, out = run(SRC)
        self.assertEqual(out, "")
        self.assertEqual(code, 0)

    def test_planted_include_fails(self):
        # (file that gets the line, the line, the include the report must name)
        cases = [
            ("memo/CMemoWnd.cpp", '#include "main/CMainFrame.h"', "main/CMainFrame.h"),  # upward
            ("memo/MemoCommands.cpp", '#include "edit/CEditFrame.h"', "edit/CEditFrame.h"),  # upward
            ("doc/DataFiles.cpp", '#include "memo/CMemoWnd.h"', "memo/CMemoWnd.h"),
            ("edit/CEditFrame.h", '#include "app/CMemoApp.h"', "app/CMemoApp.h"),
            ("platform/Codec.cpp", '#include "doc/BusyState.h"', "doc/BusyState.h"),
            ("model/CMemo.cpp", '#include "platform/Codec.h"', "platform/Codec.h"),
            ("text/Cp932.cpp", '#include "model/CMemo.h"', "model/CMemo.h"),
            ("settings/CQtSettingsStore.cpp", '#include "platform/MessageBox.h"', "platform/MessageBox.h"),
            ("tool/main.cpp", '#include "memo/CMemoWnd.h"', "memo/CMemoWnd.h"),
            # a relative path or a bare name must not slip past the table
            ("memo/CMemoWnd.cpp", '#include "../main/CMainFrame.h"', "../main/CMainFrame.h"),
            ("memo/CMemoWnd.cpp", '#include "CMainFrame.h"', "CMainFrame.h"),
            ("memo/CMemoWnd.cpp", '#  include "main/TrayMenu.h"', "main/TrayMenu.h"),
        ]
        for file, line, named in cases:
            with self.subTest(file=file, line=line), tempfile.TemporaryDirectory() as tmp:
                tree = os.path.join(tmp, "src")
                shutil.copytree(SRC, tree)
                with open(os.path.join(tree, file), "a", encoding="utf-8") as f:
                    f.write("\n" + line + "\n")
                code, out = run(tree)
                self.assertEqual(code, 1, out)
                lines = out.splitlines()
                self.assertEqual(len(lines), 1, out)
                self.assertIn(file + ":", lines[0])
                self.assertIn(f'"{named}"', lines[0])

    def planted(self, edits):
        """Runs the check on a copy of the tree with edits: (file, function of its text)."""
        with tempfile.TemporaryDirectory() as tmp:
            tree = os.path.join(tmp, "src")
            shutil.copytree(SRC, tree)
            for file, edit in edits:
                path = os.path.join(tree, file)
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                with open(path, "w", encoding="utf-8") as f:
                    f.write(edit(text))
            return run(tree)

    def test_planted_forward_declaration(self):
        # (file, text added at file scope, the problem expected or None when it must pass)
        cases = [
            ("memo/CMemoWnd.h", "class CMainFrame;", "CMainFrame"),  # upward
            ("doc/DataFiles.h", "struct  CMemoWnd ;", "CMemoWnd"),
            ("platform/Codec.h", "class CQtSettingsStore;", "CQtSettingsStore"),
            ("model/CMemo.cpp", "class CEditFrame;", "CEditFrame"),
            ("main/CMainFrame.h", "class CMemoWnd;", None),  # downward
            ("memo/CMemoWnd.h", "namespace Ui {\nclass CMainFrame;\n}", None),  # another namespace
            ("memo/CMemoWnd.h", "// class CMainFrame;\n/* class CMainFrame; */", None),
            ("memo/CMemoWnd.h", "class CNotAnywhere;", None),
        ]
        for file, line, named in cases:
            with self.subTest(file=file, line=line):
                code, out = self.planted([(file, lambda text: text + "\n" + line + "\n")])
                if named is None:
                    self.assertEqual((code, out), (0, ""))
                    continue
                self.assertEqual(code, 1, out)
                lines = out.splitlines()
                self.assertEqual(len(lines), 1, out)
                self.assertIn(file + ":", lines[0])
                self.assertIn(f"class {named};", lines[0])

    def test_known_exception_no_longer_needed_is_reported(self):
        sys.path.insert(0, HERE)
        import check_includes

        if not check_includes.KNOWN_FORWARD:
            self.skipTest("no known exceptions left")
        file, name = sorted(check_includes.KNOWN_FORWARD)[0]
        code, out = self.planted([(file, lambda text: re.sub(rf"^class {name};.*$", "", text, flags=re.M))])
        self.assertEqual(code, 1, out)
        self.assertIn(f"{file}: class {name}; is no longer declared there", out)

    def test_new_room_must_be_placed(self):
        with tempfile.TemporaryDirectory() as tmp:
            tree = os.path.join(tmp, "src")
            shutil.copytree(SRC, tree)
            os.mkdir(os.path.join(tree, "search"))
            with open(os.path.join(tree, "search", "Index.cpp"), "w", encoding="utf-8") as f:
                f.write('#include "model/CMemo.h"\n')
            code, out = run(tree)
            self.assertEqual(code, 1)
            self.assertIn("search/Index.cpp", out)


if __name__ == "__main__":
    unittest.main()
