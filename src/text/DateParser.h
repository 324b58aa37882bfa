// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "COleDateTime.h"

// The program's date grammar, on CP932 text (what counts as a date inside braces
// and in the alarm field):
//
//   text     := blank* date (blank+ time)? blank*
//             | blank* kanjidate (blank* time)? blank*
//   date     := year sep month sep day
//   kanjidate := year "年" month "月" day "日"
//   sep      := "/" | "-"            (the same separator twice)
//   year     := 4 digits | 2 digits  (two digits: 30..99 -> 1930..1999, 00..29 -> 2000..2029)
//   month    := 1 or 2 digits (1..12)
//   day      := 1 or 2 digits (1..days in that month)
//   time     := hour ":" minute (":" second)?
//             | hour "時" minute "分" (second "秒")?
//   hour     := 1 or 2 digits (0..23); minute, second := 2 digits (0..59)
//   blank    := " " | "\t" | "　" (ideographic space)
//
// Digits are ASCII. Years outside 0100..9999 are refused. Anything else is refused:
// impossible dates, a time alone, any "%", other text.
bool ParseDate(const std::string& cp932Text, COleDateTime& result);
