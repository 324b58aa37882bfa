// SPDX-License-Identifier: GPL-3.0-or-later
#include "COleDateTime.h"

#include <bit>
#include <cmath>
#include <ctime>

#include "DateFormat.h"
#include "DateParser.h"

namespace {

// Turns calendar fields into the stored day count and back, and bases comparisons and differences
// on that count. Setting goes through FieldsInRange and DateFromFields; reading goes through
// FieldsFromDate, a one-entry cache per thread over DecomposeDate, which works in whole seconds.
// The calendar routines count days from 1970-01-01 and the stored value from 1899-12-30, with
// kEpochOffset between them. Comparisons and differences first pass through RealValue, because the
// stored time fraction runs backwards on negative days. Parsing and formatting are handed to
// ParseDate and FormatDate.
constexpr long long kSecondsPerDay = 86400;
// Days from 1970-01-01 to 1899-12-30.
constexpr long long kEpochOffset = -25569;
constexpr int kMinYear = 100;
constexpr int kMaxYear = 9999;

struct Fields {
    int year, month, day, hour, minute, second;
    int dayOfWeek; // 1 = Sunday
    int dayOfYear; // 1 = 1 January
};

bool IsLeap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m)
{
    static constexpr int kDays[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Proleptic Gregorian calendar, days relative to 1970-01-01.
long long DaysFromCivil(long long y, unsigned m, unsigned d)
{
    // Years are counted from March, so January and February belong to the year before and the leap
    // day comes last.
    y -= m <= 2;
    // An era is 400 years or 146097 days. The shift by 399 rounds down for negative years: y = -1
    // gives era -1, not 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The 153/5 formula gives the days before a month counted from March: April (1) gives 31, May
    // (2) gives 61.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 0000-03-01 to 1970-01-01.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// Inverse of DaysFromCivil, with the same eras and the same years starting in March.
void CivilFromDays(long long z, int& year, int& month, int& day)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. On the last day of an era, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would reach 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts from March = 0, so 10 and 11 are January and February, which the next line moves
    // into the following calendar year.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (month <= 2));
}

// The month is checked before the day, because DaysInMonth uses it as an index into its table.
bool FieldsInRange(int year, int month, int day, int hour, int minute, int second)
{
    return year >= kMinYear && year <= kMaxYear && month >= 1 && month <= 12 && day >= 1
        && day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59
        && second >= 0 && second <= 59;
}

// The stored double: whole days since 1899-12-30, and the time of day as a fraction whose
// sign follows the day (so -1.25 is 1899-12-29 06:00).
double DateFromFields(int year, int month, int day, int hour, int minute, int second)
{
    // kEpochOffset is negative, so subtracting it adds 25569: 1970-01-01 becomes day 25569.
    const long long days
        = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpochOffset;
    const double time
        = static_cast<double>(hour * 3600 + minute * 60 + second) / static_cast<double>(kSecondsPerDay);
    return static_cast<double>(days) + (days >= 0 ? time : -time);
}

// Seconds since 1899-12-30 00:00:00 on the real time line, rounded to the nearest second.
bool SecondsFromDate(double dt, long long& seconds)
{
    // Wide enough for every valid value, narrow enough that nothing below can overflow.
    if (!(dt > -700000.0 && dt < 3000000.0))
        return false;
    const double whole = std::trunc(dt);
    const double fraction = std::fabs(dt - whole);
    // The fraction is added whatever the sign of the day: -1.25 gives -86400 + 21600 = -64800. A
    // fraction that rounds up to 86400 seconds carries into the next day by itself.
    seconds = static_cast<long long>(whole) * kSecondsPerDay
        + static_cast<long long>(std::llround(fraction * static_cast<double>(kSecondsPerDay)));
    return true;
}

bool DecomposeDate(const COleDateTime& value, Fields& f);

// Every field getter decomposes the value; a format asks for many fields of the same one, and
// a text of many macros formats the same time many times.
bool FieldsFromDate(const COleDateTime& value, Fields& f)
{
    // Status -1 is none of the enumerators, so the first lookup of an ordinary value decomposes
    // it. Being thread_local, the entry needs no lock.
    thread_local struct {
        double dt = 0;
        int status = -1;
        bool ok = false;
        Fields f {};
    } last;
    if (last.status != static_cast<int>(value.m_status) || last.dt != value.m_dt) {
        last.dt = value.m_dt;
        last.status = static_cast<int>(value.m_status);
        last.ok = DecomposeDate(value, last.f);
    }
    // Copied on failure too, when it may hold leftovers of an earlier value; use f only if the
    // result is true.
    f = last.f;
    return last.ok;
}

bool DecomposeDate(const COleDateTime& value, Fields& f)
{
    long long seconds = 0;
    if (value.m_status != COleDateTime::valid || !SecondsFromDate(value.m_dt, seconds))
        return false;
    long long days = seconds / kSecondsPerDay;
    long long rest = seconds % kSecondsPerDay;
    // Division truncates towards zero, so negative values are moved to the day before: -64800
    // gives day 0 and rest -64800, then rest 21600 and day -1, which is 1899-12-29 06:00.
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    CivilFromDays(days + kEpochOffset, f.year, f.month, f.day);
    // The limits in SecondsFromDate are wider than the supported years, so the year still has to
    // be checked.
    if (f.year < kMinYear || f.year > kMaxYear)
        return false;
    f.hour = static_cast<int>(rest / 3600);
    f.minute = static_cast<int>(rest / 60 % 60);
    f.second = static_cast<int>(rest % 60);
    // 1899-12-30 was a Saturday.
    f.dayOfWeek = static_cast<int>(((days + 6) % 7 + 7) % 7) + 1;
    f.dayOfYear = static_cast<int>(days + kEpochOffset - DaysFromCivil(f.year, 1, 1)) + 1;
    return true;
}

// One calendar field, or -1 when the value has none.
int FieldOf(const COleDateTime& value, int Fields::*field)
{
    Fields f;
    return FieldsFromDate(value, f) ? f.*field : -1;
}

// The real time line in days: the stored double is not continuous below zero.
double RealValue(double dt)
{
    if (dt >= 0)
        return dt;
    // -1.25 has whole -1 and remainder -0.25, giving -0.75: a quarter of the way through the day
    // that starts at -1.
    const double whole = std::ceil(dt);
    return whole - (dt - whole);
}

std::function<COleDateTime()>& TestClock()
{
    static std::function<COleDateTime()> clock;
    return clock;
}

} // namespace

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second)
{
    SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime COleDateTime::GetCurrentTime()
{
    // An empty std::function tests false, which selects the system clock.
    if (const auto& clock = TestClock())
        return clock();
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    if (!localtime_r(&now, &local))
        return COleDateTime(0.0, invalid);
    // A leap second shows as the last second of its minute.
    return COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
        local.tm_sec > 59 ? 59 : local.tm_sec);
}

void COleDateTime::SetClockForTesting(std::function<COleDateTime()> clock)
{
    TestClock() = std::move(clock);
}

bool COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    if (!FieldsInRange(year, month, day, hour, minute, second)) {
        // Ordering ignores the status, so a failed value sorts as 1899-12-30 00:00:00.
        m_dt = 0.0;
        m_status = invalid;
        return false;
    }
    m_dt = DateFromFields(year, month, day, hour, minute, second);
    m_status = valid;
    return true;
}

int COleDateTime::GetYear() const
{
    return FieldOf(*this, &Fields::year);
}

int COleDateTime::GetMonth() const
{
    return FieldOf(*this, &Fields::month);
}

int COleDateTime::GetDay() const
{
    return FieldOf(*this, &Fields::day);
}

int COleDateTime::GetHour() const
{
    return FieldOf(*this, &Fields::hour);
}

int COleDateTime::GetMinute() const
{
    return FieldOf(*this, &Fields::minute);
}

int COleDateTime::GetSecond() const
{
    return FieldOf(*this, &Fields::second);
}

int COleDateTime::GetDayOfWeek() const
{
    return FieldOf(*this, &Fields::dayOfWeek);
}

int COleDateTime::GetDayOfYear() const
{
    return FieldOf(*this, &Fields::dayOfYear);
}

COleDateTime COleDateTime::DateOnly() const
{
    Fields f;
    if (!FieldsFromDate(*this, f))
        return *this;
    // Built from the rounded fields to agree with the getters: less than half a second before
    // midnight already gives the next day.
    return COleDateTime(f.year, f.month, f.day, 0, 0, 0);
}

double COleDateTime::DaysSince(const COleDateTime& other) const
{
    // The statuses are not looked at. From -1.25 to 1.0 is 1 - (-0.75) = 1.75 days, where the
    // stored doubles would give 2.25.
    return RealValue(m_dt) - RealValue(other.m_dt);
}

bool COleDateTime::ParseDateTime(const std::string& cp932Text)
{
    COleDateTime parsed;
    if (!ParseDate(cp932Text, parsed)) {
        m_dt = 0.0;
        m_status = invalid;
        return false;
    }
    *this = parsed;
    return true;
}

std::string COleDateTime::Format(const std::string& format) const
{
    return FormatDate(*this, format);
}

bool operator==(const COleDateTime& a, const COleDateTime& b)
{
    // Compared without rounding to seconds, so values whose fields all agree can still differ. The
    // stored values -0.5 and 0.5 are equal, both being noon of 1899-12-30.
    if (a.m_status == COleDateTime::valid && b.m_status == COleDateTime::valid)
        return RealValue(a.m_dt) == RealValue(b.m_dt);
    return a.m_status == b.m_status;
}

bool operator<(const COleDateTime& a, const COleDateTime& b)
{
    return RealValue(a.m_dt) < RealValue(b.m_dt);
}

// Constant-initialised, so they hold their values before any other start-up code runs.
constinit const COleDateTime g_neverDate(std::bit_cast<double>(0x41469240ffff9ee9ULL));
constinit const COleDateTime g_earliestDate(-657434.0);
