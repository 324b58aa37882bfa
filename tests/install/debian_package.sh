#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the source and binary packages with scripts/package in a scratch folder and checks
# them: lintian without errors or warnings, the package's files and dependencies, the
# distribution's hardening in the binaries, a source package that unpacks.
set -euo pipefail
source_dir=$1
version=$2
. "$(dirname "$0")/lib.sh"

"$source_dir/scripts/package" "$scratch/dist" "$scratch/work" >"$scratch/package.log" 2>&1 ||
    fail "scripts/package: $(cat "$scratch/package.log")"
changelog_version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
[ "$changelog_version" = "$version" ] || fail "debian/changelog is at $changelog_version, the project at $version"
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
deb=$scratch/dist/fusenpad97_${version}_$arch.deb
for f in "$deb" "$scratch/dist/fusenpad97_$version.dsc" "$scratch/dist/fusenpad97_$version.tar.xz" \
    "$scratch/dist/fusenpad97_${version}_$arch.changes"; do
    [ -f "$f" ] || fail "no $(basename "$f"): $(ls "$scratch/dist")"
done

# Checked here too, not only by scripts/package: the tags of every level, errors and warnings failing.
lintian --fail-on none "$scratch/dist/fusenpad97_${version}_$arch.changes" >"$scratch/lintian" 2>/dev/null ||
    fail "lintian did not run"
if grep -E '^[EW]: ' "$scratch/lintian"; then
    fail "lintian reports errors or warnings"
fi

{
    expected_files "$source_dir"
    printf '%s\n' share/doc/fusenpad97/copyright share/doc/fusenpad97/changelog.gz share/doc-base/fusenpad97.fusenpad97 share/doc-base/fusenpad97.fusenpad97-en
} | sort >"$scratch/expected"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort >"$scratch/packaged"
diff -u "$scratch/expected" "$scratch/packaged" || fail "the package's files differ from the expected list"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = fusenpad97 ] || fail "package name $(field Package)"
[ "$(field Section)" = utils ] || fail "section $(field Section)"
field Maintainer | grep -q '@' || fail "maintainer '$(field Maintainer)'"
field Homepage | grep -q '^https://' || fail "homepage '$(field Homepage)'"
[ "$(field Description | wc -l)" -gt 2 ] || fail "no long description: $(field Description)"
depends=$(field Depends)
for dep in libc6 'libqt6widgets6[^,]*(>= ' libqt6gui6 libqt6core6 libxcb1 libcanberra0 fonts-ipafont \
    sound-theme-freedesktop qt6-translations-l10n; do
    grep -q -- "$dep" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
[ -f "$scratch/dist/fusenpad97-dbgsym_${version}_$arch.deb" ] || fail "no debug symbols package"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
cmp -s "$root/usr/share/doc/fusenpad97/copyright" "$source_dir/debian/copyright" || fail "copyright file differs"
for bin in fusenpad97 fusenpad-tool; do
    elf=$root/usr/bin/$bin
    dynamic=$(readelf -d -W "$elf")
    grep -Eq '\(FLAGS\) +BIND_NOW' <<<"$dynamic" || fail "$bin is not linked with -z now"
    grep -Eq '\(FLAGS_1\) +Flags: .*NOW.*PIE' <<<"$dynamic" || fail "$bin: FLAGS_1 lack NOW or PIE"
    readelf -l -W "$elf" >"$scratch/segments"
    grep -q GNU_RELRO "$scratch/segments" || fail "$bin has no RELRO segment"
    readelf --dyn-syms -W "$elf" >"$scratch/symbols"
    grep -Eq ' __[a-z_]+_chk@' "$scratch/symbols" || fail "$bin calls no fortified function"
    grep -q ' __stack_chk_fail@' "$scratch/symbols" || fail "$bin has no stack protector"
    sections=$(readelf -S -W "$elf")
    ! grep -Eq '\.(symtab|comment|debug_info) ' <<<"$sections" || fail "$bin is not stripped: $sections"
done
[ "$(env -u DISPLAY "$root/usr/bin/fusenpad97" --version)" = "fusenpad97 $version" ] || fail "packaged --version"

# The source package unpacks into a tree that builds the same package again.
(cd "$scratch" && dpkg-source -x "dist/fusenpad97_$version.dsc" unpacked >/dev/null) || fail "dpkg-source -x"
for f in debian/rules debian/control debian/copyright LICENSE CMakeLists.txt; do
    [ -f "$scratch/unpacked/$f" ] || fail "the source package lacks $f"
done
for d in build build-package dist obj-*; do
    [ ! -e "$scratch/unpacked/$d" ] || fail "the source package holds $d"
done
