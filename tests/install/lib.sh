# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the install and package tests: a scratch folder removed at the end, the failure
# line, the files below the prefix that an install puts on a system.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expected_files() {
    local source_dir=$1 id=io.github.fusenpad97.Fusenpad97 size
    {
        printf '%s\n' bin/fusenpad97 bin/fusenpad-tool \
            "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
            "share/icons/hicolor/scalable/apps/$id.svg" \
            share/man/man1/fusenpad97.1.gz share/man/man1/fusenpad-tool.1.gz \
            share/man/ja/man1/fusenpad97.1.gz share/man/ja/man1/fusenpad-tool.1.gz
        for size in 16 22 24 32 48 64 128 256; do
            echo "share/icons/hicolor/${size}x${size}/apps/$id.png"
        done
        # the manual as it stands in the source tree, and a compiled translation for each one there
        if [ -d "$source_dir/docs/manual" ]; then
            (cd "$source_dir/docs/manual" && find . -type f | sed 's|^\./|share/doc/fusenpad97/manual/|')
        fi
        for ts in "$source_dir"/translations/fusenpad97_*.ts; do
            [ -f "$ts" ] || continue
            ts=$(basename "$ts" .ts)
            echo "share/fusenpad97/translations/$ts.qm"
        done
    } | sort
}
