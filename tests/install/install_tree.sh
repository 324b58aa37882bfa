#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a scratch DESTDIR: the files a user's system gets, valid desktop entry and
# metainfo, working installed binaries.
set -euo pipefail
build=$1
source_dir=$2
version=$3
. "$(dirname "$0")/lib.sh"
id=io.github.fusenpad97.Fusenpad97

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1 ||
    fail "cmake --install: $(cat "$scratch/install.log")"
root="$scratch/root/usr"
(cd "$root" && find . -type f -o -type l) | sed 's|^\./||' | sort >"$scratch/installed"
diff -u <(expected_files "$source_dir") "$scratch/installed" || fail "installed files differ from the expected list"
if [ -d "$source_dir/docs/manual" ]; then
    [ -f "$root/share/doc/fusenpad97/manual/index.html" ] || fail "the manual has no start page"
    [ -f "$root/share/doc/fusenpad97/manual/en/index.html" ] || fail "the English manual has no start page"
fi

desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" || fail "metainfo"
grep -qx "Icon=$id" "$root/share/applications/$id.desktop" || fail "desktop entry names another icon"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$root/share/metainfo/$id.metainfo.xml" ||
    fail "metainfo has no project licence"
for page in man1/fusenpad97 man1/fusenpad-tool ja/man1/fusenpad97 ja/man1/fusenpad-tool; do
    gzip -t "$root/share/man/$page.1.gz" || fail "$page is not gzip"
done

out=$(env -u DISPLAY "$root/bin/fusenpad97" --version) || fail "installed fusenpad97 --version failed"
[ "$out" = "fusenpad97 $version" ] || fail "installed fusenpad97 --version says '$out'"
"$root/bin/fusenpad-tool" --help | grep -q '^Usage: fusenpad-tool' || fail "installed fusenpad-tool --help"
