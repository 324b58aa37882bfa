// SPDX-License-Identifier: GPL-3.0-or-later
#include "JapaneseEra.h"

namespace {

struct EraStart {
    int year, month, day;
    const char* name;
    char initial;
};

// Newest first, so the first start not after the date is the era in force.
constexpr EraStart kEras[] = {
    { 2019, 5, 1, "\x97\xdf\x98\x61", 'R' }, // 令和
    { 1989, 1, 8, "\x95\xbd\x90\xac", 'H' }, // 平成
    { 1926, 12, 25, "\x8f\xba\x98\x61", 'S' }, // 昭和
    { 1912, 7, 30, "\x91\xe5\x90\xb3", 'T' }, // 大正
    { 1868, 10, 23, "\x96\xbe\x8e\xa1", 'M' }, // 明治
};

int DateKey(int year, int month, int day) { return year * 10000 + month * 100 + day; }

} // namespace

std::optional<JapaneseEra> EraOn(int year, int month, int day)
{
    const int key = DateKey(year, month, day);
    for (const EraStart& e : kEras) {
        if (key >= DateKey(e.year, e.month, e.day))
            return JapaneseEra { e.name, e.initial, year - e.year + 1 };
    }
    return std::nullopt;
}

std::string CalendarYear(int year, int month)
{
    std::string text = std::to_string(year);
    if (const auto era = EraOn(year, month, 1))
        text.insert(0, std::string(1, era->initial) + std::to_string(era->year) + " / ");
    return text;
}
