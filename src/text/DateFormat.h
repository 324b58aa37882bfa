// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "COleDateTime.h"

// The pre-pass: "%v" (weekday kanji), "%e" (year counted from 1989), "%E", "%K"/"%#K" and "%J"
// (name, year and initial of the era in force) replaced, a dangling "%" or "%#" removed.
void ExpandDateCodes(std::string& format, const COleDateTime& value);

// The formatter: strftime-like codes with the "#" flag, classic-locale names, at most 128 bytes.
std::string FormatDate(const COleDateTime& value, const std::string& format);

// Both stages, as a time stamp shows a format.
std::string FormatWithCodes(const COleDateTime& value, std::string format);

// Formats of the string table used with the formatter alone.
inline constexpr const char* kAlarmFieldFormat = "%Y/%m/%d %#H:%M"; // string 102
inline constexpr const char* kTimeStampFormat = "%y/%m/%d %a %H:%M"; // string 103
inline constexpr const char* kCalendarFormat = "%#m/%#d"; // string 104
