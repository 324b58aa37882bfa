// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Japanese national holidays by the law in force in each year.
struct Holiday {
    int month = 0;
    int day = 0;
    std::string name; // CP932
};

// Every national holiday of the year (substitute and citizens' holidays included), sorted.
std::vector<Holiday> HolidaysOfYear(int year);

// A holiday named by the law (fixed, Monday, equinox and one-off holidays).
bool IsHoliday(int year, int month, int day);
// A named holiday, a substitute holiday or a citizens' holiday: any day off the law adds.
bool IsHolidayOrSubstitute(int year, int month, int day);
