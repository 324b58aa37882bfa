// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// The Japanese era in force on a calendar date, from Meiji on.
struct JapaneseEra {
    const char* name; // CP932, e.g. 令和
    char initial; // M, T, S, H, R
    int year; // 1 in the era's first year
};

// Nothing for a date before the Meiji era began (1868-10-23).
std::optional<JapaneseEra> EraOn(int year, int month, int day);

// The year of the calendar's header for a month, CP932: the era's initial and year on the
// month's first day, and the year ("R8 / 2026"); without the era before Meiji. The window
// adds the month in the words of its language ("R8 / 2026  12月").
std::string CalendarYear(int year, int month);
