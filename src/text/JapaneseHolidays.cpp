// SPDX-License-Identifier: GPL-3.0-or-later
#include "JapaneseHolidays.h"

#include <algorithm>
#include <cmath>

#include "Cp932.h"

namespace {

// Works out Japan's holidays for a year from 1948 on. NamedHolidays lists the named days, and
// BuildYear puts them on a map by day of the year and fills in the substitute and citizens'
// holidays that follow from them. HolidaysOfYear walks this map and IsHolidayOrSubstitute looks up
// one day in it, while IsHoliday asks the named list alone. Nothing is kept between calls, so a
// loop over many days rebuilds the year again and again.
bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static const int days[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// 0 = Sunday .. 6 = Saturday, proleptic Gregorian calendar.
int DayOfWeek(int year, int month, int day)
{
    // January and February count as months of the year before, so a leap day comes last in its
    // year. For 3 May 2026: 2026 + 506 - 20 + 5 + 0 + 3 = 2520, a multiple of 7, hence Sunday.
    static const int offsets[12] = { 0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4 };
    if (month < 3)
        --year;
    return (year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day) % 7;
}

// (8 - first) % 7 is the number of days from the 1st to the first Monday. January 2026 begins on a
// Thursday (4), so that is 4 and the second Monday is 1 + 4 + 7 = 12.
int NthMonday(int year, int month, int n)
{
    const int first = DayOfWeek(year, month, 1);
    return 1 + (8 - first) % 7 + 7 * (n - 1);
}

int DayOfYear(int year, int month, int day)
{
    int n = day;
    for (int m = 1; m < month; ++m)
        n += DaysInMonth(year, m);
    return n;
}

// The published approximation of the equinox days; 0 where it has no constants.
int EquinoxDay(int year, bool autumn)
{
    double base;
    int leapBase;
    if (year >= 1900 && year <= 1979) {
        base = autumn ? 23.2588 : 20.8357;
        // With division truncating toward zero, (year - 1983) / 4 rounds down for years before
        // 1980: 1975 gives -8 / 4 = -2, where a base of 1980 would give -1.
        leapBase = 1983;
    } else if (year >= 1980 && year <= 2099) {
        base = autumn ? 23.2488 : 20.8431;
        leapBase = 1980;
    } else if (year >= 2100 && year <= 2150) {
        base = autumn ? 24.2488 : 21.8510;
        leapBase = 1980;
    } else {
        // The caller then leaves the equinox day out, as happens for years after 2150.
        return 0;
    }
    // The leap-year term truncates toward zero, as the formula is published.
    const int leaps = (year - leapBase) / 4;
    // Spring 2026: 20.8431 + 0.242194 * 46 - 11 is about 20.98, so the 20th.
    return static_cast<int>(std::floor(base + 0.242194 * (year - 1980) - leaps));
}

struct Named {
    int month;
    int day;
    const char* name; // UTF-8
};

// The holidays the law names for the year, unsorted.
std::vector<Named> NamedHolidays(int year)
{
    std::vector<Named> list;
    auto add = [&](int month, int day, const char* name) { list.push_back({ month, day, name }); };
    if (year < 1948)
        return list;

    add(1, 1, "元日");
    if (year <= 1999)
        add(1, 15, "成人の日");
    else
        add(1, NthMonday(year, 1, 2), "成人の日");
    if (year >= 1967)
        add(2, 11, "建国記念の日");
    if (year >= 2020)
        add(2, 23, "天皇誕生日");
    if (const int d = EquinoxDay(year, false))
        add(3, d, "春分の日");
    if (year <= 1988)
        add(4, 29, "天皇誕生日");
    else if (year <= 2006)
        add(4, 29, "みどりの日");
    else
        add(4, 29, "昭和の日");
    add(5, 3, "憲法記念日");
    // Before 2007 this day can still be free, through the rules in BuildYear.
    if (year >= 2007)
        add(5, 4, "みどりの日");
    add(5, 5, "こどもの日");

    // Moved for the Olympic Games.
    if (year == 2020) {
        add(7, 23, "海の日");
        add(7, 24, "スポーツの日");
        add(8, 10, "山の日");
    } else if (year == 2021) {
        add(7, 22, "海の日");
        add(7, 23, "スポーツの日");
        add(8, 8, "山の日");
    } else {
        if (year >= 1996 && year <= 2002)
            add(7, 20, "海の日");
        else if (year >= 2003)
            add(7, NthMonday(year, 7, 3), "海の日");
        if (year >= 2016)
            add(8, 11, "山の日");
        if (year >= 1966 && year <= 1999)
            add(10, 10, "体育の日");
        else if (year >= 2000 && year <= 2019)
            add(10, NthMonday(year, 10, 2), "体育の日");
        else if (year >= 2022)
            add(10, NthMonday(year, 10, 2), "スポーツの日");
    }

    if (year >= 1966 && year <= 2002)
        add(9, 15, "敬老の日");
    else if (year >= 2003)
        add(9, NthMonday(year, 9, 3), "敬老の日");
    if (const int d = EquinoxDay(year, true))
        add(9, d, "秋分の日");
    add(11, 3, "文化の日");
    add(11, 23, "勤労感謝の日");
    if (year >= 1989 && year <= 2018)
        add(12, 23, "天皇誕生日");

    switch (year) {
    case 1959:
        add(4, 10, "皇太子明仁親王の結婚の儀");
        break;
    case 1989:
        add(2, 24, "昭和天皇の大喪の礼");
        break;
    case 1990:
        add(11, 12, "即位礼正殿の儀");
        break;
    case 1993:
        add(6, 9, "皇太子徳仁親王の結婚の儀");
        break;
    case 2019:
        add(5, 1, "天皇の即位の日");
        add(10, 22, "即位礼正殿の儀");
        break;
    default:
        break;
    }

    // The law came into force on 20 July 1948.
    if (year == 1948)
        std::erase_if(list, [](const Named& h) { return h.month < 7 || (h.month == 7 && h.day < 20); });
    return list;
}

// The day off on each day of the year, by day of the year (index 1..366); nullptr for none.
struct YearMap {
    const char* kind[367] = {};
    // Kept apart from kind, because the rules in BuildYear look for named days and not for those
    // they add.
    bool named[367] = {};
};

YearMap BuildYear(int year)
{
    YearMap map;
    for (const Named& h : NamedHolidays(year)) {
        const int n = DayOfYear(year, h.month, h.day);
        map.kind[n] = h.name;
        map.named[n] = true;
    }
    const int days = IsLeapYear(year) ? 366 : 365;
    const int firstWeekday = DayOfWeek(year, 1, 1);
    auto weekday = [&](int n) { return (firstWeekday + n - 1) % 7; };
    // The substitute rule began on 12 April 1973 (day 102 of that year).
    const int substituteFrom = year > 1973 ? 1 : year == 1973 ? 102 : days + 1;
    // The citizens' holiday began on 27 December 1985.
    const int citizensFrom = year > 1985 ? 1 : year == 1985 ? 361 : days + 1;

    for (int n = 1; n <= days; ++n) {
        if (!map.named[n] || weekday(n) != 0)
            continue;
        // 3 May 2026 is a Sunday and the 4th and 5th are named, so the substitute falls on the
        // 6th.
        int next = n + 1;
        if (year >= 2007) {
            // Since 2007: the first following day that is not a named holiday.
            while (next <= days && map.named[next])
                ++next;
        } else if (next <= days && map.named[next]) {
            continue;
        }
        // In 1973 Sunday 11 February gives nothing, as its next day is day 43 and comes before
        // 102, while Sunday 29 April frees the 30th.
        if (next <= days && next >= substituteFrom)
            map.kind[next] = "振替休日";
    }
    // The bounds keep n - 1 and n + 1 within the year. In 2026, 22 September lies between 敬老の日 on
    // the 21st and the equinox on the 23rd, so it is filled in.
    for (int n = std::max(2, citizensFrom); n < days; ++n) {
        if (map.kind[n] || !map.named[n - 1] || !map.named[n + 1])
            continue;
        // Until 2006 a Sunday between two holidays stayed a plain Sunday.
        if (year < 2007 && weekday(n) == 0)
            continue;
        map.kind[n] = "国民の休日";
    }
    return map;
}

// The month is tested before DaysInMonth is called, which would otherwise read outside its table.
bool InRange(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1
        && day <= DaysInMonth(year, month);
}

} // namespace

std::vector<Holiday> HolidaysOfYear(int year)
{
    std::vector<Holiday> result;
    if (year < 1948 || year > 9999)
        return result;
    const YearMap map = BuildYear(year);
    int n = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonth(year, month); ++day) {
            if (const char* name = map.kind[++n])
                result.push_back({ month, day, cp932::FromUtf8(name) });
        }
    }
    return result;
}

// False for a substitute or citizens' holiday: 6 May 2026 counts only in IsHolidayOrSubstitute.
bool IsHoliday(int year, int month, int day)
{
    if (!InRange(year, month, day))
        return false;
    const auto list = NamedHolidays(year);
    return std::any_of(
        list.begin(), list.end(), [&](const Named& h) { return h.month == month && h.day == day; });
}

// Citizens' holidays count too, in spite of the name, as on 22 September 2026.
bool IsHolidayOrSubstitute(int year, int month, int day)
{
    if (!InRange(year, month, day) || year < 1948)
        return false;
    return BuildYear(year).kind[DayOfYear(year, month, day)] != nullptr;
}
