// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// A point in time as a day count since 1899-12-30 00:00:00 plus a status.
// Before 1899-12-30 the integer part counts the days backwards and the
// fraction's magnitude is still the time of day (-1.25 is 1899-12-29 06:00).
class COleDateTime {
public:
    enum DateTimeStatus : std::int32_t { valid = 0, invalid = 1, null = 2 };

    double m_dt = 0.0;
    std::int32_t m_status = valid;

    constexpr COleDateTime() = default;
    constexpr COleDateTime(double dt, std::int32_t status = valid)
        : m_dt(dt)
        , m_status(status)
    {
    }
    // Out-of-range fields (0100-01-01 .. 9999-12-31, time 00:00:00 .. 23:59:59) give an invalid value.
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    // Current local time in whole seconds; tests may replace the clock.
    static COleDateTime GetCurrentTime();
    static void SetClockForTesting(std::function<COleDateTime()> clock); // empty = system clock

    // True when the fields were in range; otherwise the value becomes invalid.
    bool SetDateTime(int year, int month, int day, int hour, int minute, int second);
    bool IsValid() const { return m_status == valid; }

    // Calendar fields; return -1 (AM_PM aside) when the value is not valid.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 = Sunday .. 7 = Saturday
    int GetDayOfYear() const; // 1 = 1 January

    // The same day at 00:00:00.
    COleDateTime DateOnly() const;

    // Difference in days (with fraction) between two valid values: *this - other,
    // measured on the real time line (before 1899-12-30 the stored double is not linear).
    double DaysSince(const COleDateTime& other) const;

    // Parses a date with the program's date grammar (DateParser.h); on failure the value
    // becomes invalid and false is returned.
    bool ParseDateTime(const std::string& cp932Text);

    // The formatter: standard codes only, at most 128 bytes (DateFormat.h).
    std::string Format(const std::string& format) const;

    // Equal when both are valid with the same real time value, or both have the same non-valid status.
    // Ordering compares the real time value and ignores the status.
    friend bool operator==(const COleDateTime& a, const COleDateTime& b);
    friend bool operator<(const COleDateTime& a, const COleDateTime& b);
    friend bool operator<=(const COleDateTime& a, const COleDateTime& b) { return !(b < a); }
    friend bool operator>(const COleDateTime& a, const COleDateTime& b) { return b < a; }
    friend bool operator>=(const COleDateTime& a, const COleDateTime& b) { return !(a < b); }
};

extern const COleDateTime g_neverDate; // 9999-12-31 23:59:59
extern const COleDateTime g_earliestDate; // 0100-01-01 00:00:00
