#!/usr/bin/env bash
# Installs into a scratch DESTDIR and builds the .deb: the files a user's system gets, valid
# desktop entry and metainfo, working installed binaries, the package's files and dependencies.
set -euo pipefail
build=$1
source_dir=$2
version=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
id=io.github.fusenpad97.Fusenpad97

expected="$scratch/expected"
{
    printf '%s\n' bin/fusenpad97 bin/fusenpad-tool \
        "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
        "share/icons/hicolor/scalable/apps/$id.svg" \
        share/man/man1/fusenpad97.1.gz share/man/man1/fusenpad-tool.1.gz \
        share/man/ja/man1/fusenpad97.1.gz share/man/ja/man1/fusenpad-tool.1.gz \
        share/fusenpad97/translations/fusenpad97_en.qm
    for size in 16 22 24 32 48 64 128 256; do
        echo "share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
    # the manual as it stands in the source tree
    if [ -d "$source_dir/docs/manual" ]; then
        (cd "$source_dir/docs/manual" && find . -type f | sed 's|^\./|share/doc/fusenpad97/manual/|')
    fi
} | sort >"$expected"

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1 ||
    fail "cmake --install: $(cat "$scratch/install.log")"
root="$scratch/root/usr"
(cd "$root" && find . -type f -o -type l) | sed 's|^\./||' | sort >"$scratch/installed"
diff -u "$expected" "$scratch/installed" || fail "installed files differ from the expected list"
if [ -d "$source_dir/docs/manual" ]; then
    [ -f "$root/share/doc/fusenpad97/manual/index.html" ] || fail "the manual has no start page"
fi

desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" || fail "metainfo"
grep -qx "Icon=$id" "$root/share/applications/$id.desktop" || fail "desktop entry names another icon"
for page in man1/fusenpad97 man1/fusenpad-tool ja/man1/fusenpad97 ja/man1/fusenpad-tool; do
    gzip -t "$root/share/man/$page.1.gz" || fail "$page is not gzip"
done

out=$(env -u DISPLAY "$root/bin/fusenpad97" --version) || fail "installed fusenpad97 --version failed"
[ "$out" = "fusenpad97 $version" ] || fail "installed fusenpad97 --version says '$out'"
"$root/bin/fusenpad-tool" --help | grep -q '^Usage: fusenpad-tool' || fail "installed fusenpad-tool --help"

cpack --config "$build/CPackConfig.cmake" -B "$scratch/dist" >"$scratch/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$scratch/cpack.log")"
debs=("$scratch"/dist/fusenpad97_"$version"_*.deb)
[ -f "${debs[0]}" ] || fail "no package: $(ls "$scratch/dist")"
deb=${debs[0]}
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort >"$scratch/packaged"
diff -u "$expected" "$scratch/packaged" || fail "the package's files differ from the expected list"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = fusenpad97 ] || fail "package name $(field Package)"
[ "$(field Section)" = utils ] || fail "section $(field Section)"
field Maintainer | grep -q '@' || fail "maintainer '$(field Maintainer)'"
field Homepage | grep -q '^https://' || fail "homepage '$(field Homepage)'"
[ "$(field Description | wc -l)" -gt 2 ] || fail "no long description: $(field Description)"
depends=$(field Depends)
for dep in libc6 'libqt6widgets6[^,]*(>= ' libqt6gui6 libqt6core6 libxcb1 libcanberra0 fonts-ipafont \
    sound-theme-freedesktop; do
    grep -q -- "$dep" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
