#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every man page with man -l and checks that its section headings, and nothing else,
# stand alone at the left margin: a heading whose text ran into it would show up here.
set -euo pipefail
man_dir=$1
export LC_ALL=C.UTF-8 MANWIDTH=80
unset MANPAGER PAGER MAN_KEEP_FORMATTING
status=0

check() {
    local page=$1
    shift
    local expected actual warnings
    expected=$(printf '%s\n' "$@")
    warnings=$(mktemp)
    # The first and last lines are the page's header and footer.
    actual=$(man --warnings -E UTF-8 -l "$man_dir/$page" 2>"$warnings" | grep -v '^[[:space:]]' | grep -v '^$' |
        sed '1d;$d')
    if [ "$actual" != "$expected" ]; then
        echo "FAIL: $page: headings at the margin differ from the expected ones" >&2
        diff -u <(echo "$expected") <(echo "$actual") >&2 || true
        status=1
    fi
    if [ -s "$warnings" ]; then
        echo "FAIL: $page: groff warns:" >&2
        cat "$warnings" >&2
        status=1
    fi
    rm -f "$warnings"
}

check fusenpad97.1 NAME SYNOPSIS DESCRIPTION OPTIONS "DATA DIRECTORY" FILES ENVIRONMENT "EXIT STATUS" "SEE ALSO"
check fusenpad-tool.1 NAME SYNOPSIS DESCRIPTION COMMANDS OPTIONS EXAMPLES FILES ENVIRONMENT "EXIT STATUS" "SEE ALSO"
check ja/fusenpad97.1 名前 書式 説明 オプション データフォルダ ファイル 環境変数 終了ステータス 関連項目
check ja/fusenpad-tool.1 名前 書式 説明 コマンド オプション 例 ファイル 環境変数 終了ステータス 関連項目
exit "$status"
