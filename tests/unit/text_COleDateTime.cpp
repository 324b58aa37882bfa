// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#include "text/COleDateTime.h"

namespace {

// Pins down how COleDateTime turns calendar fields into a day count held in a double and back. Day
// 0 is 1899-12-30, the whole part counts days and the fraction is the time of day, which runs
// forward even when the number is negative. A status stands next to the number, and unless it is
// valid the field getters give -1. Bits exposes the exact pattern of a double for the values that
// must match to the last bit.
std::uint64_t Bits(double d)
{
    return std::bit_cast<std::uint64_t>(d);
}

struct FieldsRow {
    int y, mo, d, h, mi, s;
    double dt;
};

class FieldsToDouble : public testing::TestWithParam<FieldsRow> { };

TEST_P(FieldsToDouble, ConvertsBothWays)
{
    const FieldsRow& r = GetParam();
    const COleDateTime v(r.y, r.mo, r.d, r.h, r.mi, r.s);
    ASSERT_TRUE(v.IsValid());
    EXPECT_DOUBLE_EQ(v.m_dt, r.dt);

    // This object gets the expected number rather than v's result, so the two directions are
    // checked independently.
    const COleDateTime back(r.dt);
    EXPECT_EQ(back.GetYear(), r.y);
    EXPECT_EQ(back.GetMonth(), r.mo);
    EXPECT_EQ(back.GetDay(), r.d);
    EXPECT_EQ(back.GetHour(), r.h);
    EXPECT_EQ(back.GetMinute(), r.mi);
    EXPECT_EQ(back.GetSecond(), r.s);
}

// For -1.25 the whole part gives the day before the epoch, 1899-12-29, and the fraction 0.25 gives
// 06:00; -1.75 is the same day at 18:00. The rows also take in both ends of the range, the years
// 100 and 9999.
INSTANTIATE_TEST_SUITE_P(Dates, FieldsToDouble,
    testing::Values(FieldsRow { 1899, 12, 30, 0, 0, 0, 0.0 }, FieldsRow { 1899, 12, 31, 0, 0, 0, 1.0 },
        FieldsRow { 1899, 12, 30, 12, 0, 0, 0.5 }, FieldsRow { 1899, 12, 29, 6, 0, 0, -1.25 },
        FieldsRow { 1899, 12, 29, 18, 0, 0, -1.75 }, FieldsRow { 1899, 12, 28, 0, 0, 0, -2.0 },
        FieldsRow { 1900, 1, 1, 0, 0, 0, 2.0 }, FieldsRow { 1900, 3, 1, 0, 0, 0, 61.0 },
        FieldsRow { 1997, 6, 1, 9, 5, 3, 35582.0 + (9 * 3600 + 5 * 60 + 3) / 86400.0 },
        FieldsRow { 2000, 2, 29, 0, 0, 0, 36585.0 }, FieldsRow { 1800, 1, 1, 0, 0, 0, -36522.0 },
        FieldsRow { 100, 1, 1, 0, 0, 0, -657434.0 }, FieldsRow { 100, 1, 1, 12, 0, 0, -657434.5 },
        FieldsRow { 9999, 12, 31, 0, 0, 0, 2958465.0 }));

TEST(COleDateTime, SentinelsAreByteExact)
{
    const COleDateTime never(9999, 12, 31, 23, 59, 59);
    EXPECT_EQ(Bits(never.m_dt), 0x41469240ffff9ee9ULL);
    EXPECT_EQ(Bits(g_neverDate.m_dt), 0x41469240ffff9ee9ULL);
    EXPECT_EQ(g_neverDate.m_status, COleDateTime::valid);
    // The same eight bytes as the hex value above, lowest first, as they lie in memory on a
    // little-endian machine.
    const unsigned char expected[8] = { 0xe9, 0x9e, 0xff, 0xff, 0x40, 0x92, 0x46, 0x41 };
    EXPECT_EQ(std::memcmp(&g_neverDate.m_dt, expected, 8), 0);

    const COleDateTime earliest(100, 1, 1, 0, 0, 0);
    EXPECT_EQ(Bits(earliest.m_dt), Bits(-657434.0));
    EXPECT_EQ(Bits(g_earliestDate.m_dt), 0xc124103400000000ULL);
    EXPECT_EQ(g_earliestDate.m_status, COleDateTime::valid);

    EXPECT_EQ(g_neverDate.GetYear(), 9999);
    EXPECT_EQ(g_neverDate.GetHour(), 23);
    EXPECT_EQ(g_neverDate.GetMinute(), 59);
    EXPECT_EQ(g_neverDate.GetSecond(), 59);
    EXPECT_EQ(g_earliestDate.GetYear(), 100);
    EXPECT_EQ(g_earliestDate.GetMonth(), 1);
    EXPECT_EQ(g_earliestDate.GetDay(), 1);
}

TEST(COleDateTime, EverySecondOfADayRoundTrips)
{
    // Covers the rounding of the fraction both after and before 1899-12-30.
    for (int year : { 1997, 1850, 9999, 100 }) {
        // The step of 7 shares no factor with 60, so the samples still reach each second of a
        // minute. The years 9999 and 100 matter most, because a large whole part leaves fewer bits
        // for the fraction.
        for (int sec = 0; sec < 86400; sec += 7) {
            const COleDateTime v(year, 12, 31, sec / 3600, sec / 60 % 60, sec % 60);
            const COleDateTime back(v.m_dt);
            ASSERT_EQ(back.GetHour() * 3600 + back.GetMinute() * 60 + back.GetSecond(), sec) << year;
            ASSERT_EQ(back.GetDay(), 31) << year << " " << sec;
        }
    }
}

TEST(COleDateTime, RoundsToTheNearestSecond)
{
    const double second = 1.0 / 86400.0;
    EXPECT_EQ(COleDateTime(10.0 + 0.4 * second).GetSecond(), 0);
    EXPECT_EQ(COleDateTime(10.0 + 0.6 * second).GetSecond(), 1);
    // Just below midnight rounds into the next day: 1900-01-09 23:59:59.8 and 1899-12-20 23:59:59.8.
    const COleDateTime late(10.0 + 1.0 - 0.2 * second);
    EXPECT_EQ(late.GetDay(), 10);
    EXPECT_EQ(late.GetHour(), 0);
    EXPECT_EQ(late.GetSecond(), 0);
    // This is about -10.9999977: the whole part -10 is 1899-12-20, and the fraction rounds up to a
    // full day. The result is the 21st, whereas rounding the number itself to -11 would give the
    // 19th.
    const COleDateTime lateNegative(-10.0 - 1.0 + 0.2 * second);
    EXPECT_EQ(lateNegative.GetMonth(), 12);
    EXPECT_EQ(lateNegative.GetDay(), 21);
    EXPECT_EQ(lateNegative.GetHour(), 0);
}

TEST(COleDateTime, RefusesFieldsOutOfRange)
{
    // Each row has a single field out of range. 1900 is no leap year, being divisible by 100 but
    // not by 400, so its 29 February is refused as well.
    const int rows[][6] = { { 99, 12, 31, 23, 59, 59 }, { 10000, 1, 1, 0, 0, 0 }, { 2026, 2, 29, 0, 0, 0 },
        { 1900, 2, 29, 0, 0, 0 }, { 2026, 4, 31, 0, 0, 0 }, { 2026, 0, 1, 0, 0, 0 }, { 2026, 13, 1, 0, 0, 0 },
        { 2026, 1, 0, 0, 0, 0 }, { 2026, 1, 1, 24, 0, 0 }, { 2026, 1, 1, 0, 60, 0 }, { 2026, 1, 1, 0, 0, 60 },
        { 2026, 1, 1, -1, 0, 0 } };
    for (const auto& r : rows) {
        // Starting from a valid date shows that a refused call makes the object invalid rather
        // than keeping the old date.
        COleDateTime v(2000, 1, 1, 0, 0, 0);
        EXPECT_FALSE(v.SetDateTime(r[0], r[1], r[2], r[3], r[4], r[5])) << r[0] << "-" << r[1] << "-" << r[2];
        EXPECT_FALSE(v.IsValid());
        EXPECT_EQ(v.GetYear(), -1);
        EXPECT_EQ(v.GetDayOfWeek(), -1);
    }
    COleDateTime v;
    EXPECT_TRUE(v.SetDateTime(2024, 2, 29, 23, 59, 59));
    EXPECT_TRUE(v.IsValid());
}

TEST(COleDateTime, StoredValuesOutsideTheRangeHaveNoFields)
{
    // The first two values lie one day outside the limits. NaN needs care because its comparisons
    // with a limit are false, and 1e300 does not fit into an integer.
    for (double dt : { 2958466.0, -657435.0, 1e300, -1e300, std::numeric_limits<double>::quiet_NaN(),
             std::numeric_limits<double>::infinity() }) {
        const COleDateTime v(dt);
        EXPECT_EQ(v.GetYear(), -1) << dt;
        EXPECT_EQ(v.GetSecond(), -1) << dt;
        EXPECT_EQ(v.DateOnly().GetYear(), -1) << dt;
    }
    // The number 35582.0 is a good date, so the status alone causes the -1.
    EXPECT_EQ(COleDateTime(35582.0, COleDateTime::null).GetYear(), -1);
    EXPECT_EQ(COleDateTime(35582.0, COleDateTime::invalid).GetMonth(), -1);
}

TEST(COleDateTime, WeekdayAndDayOfYear)
{
    struct Row {
        int y, m, d, weekday, dayOfYear;
    };
    // Weekdays count from 1 for Sunday to 7 for Saturday.
    const Row rows[] = { { 1997, 6, 1, 1, 152 }, { 1899, 12, 30, 7, 364 }, { 1899, 12, 29, 6, 363 },
        { 2024, 12, 31, 3, 366 }, { 2026, 1, 1, 5, 1 }, { 100, 1, 1, 6, 1 }, { 9999, 12, 31, 6, 365 } };
    for (const Row& r : rows) {
        // The time 13:00 gives the day count a fraction, which must not move the day, not even for
        // dates before the epoch.
        const COleDateTime v(r.y, r.m, r.d, 13, 0, 0);
        EXPECT_EQ(v.GetDayOfWeek(), r.weekday) << r.y << "-" << r.m << "-" << r.d;
        EXPECT_EQ(v.GetDayOfYear(), r.dayOfYear) << r.y << "-" << r.m << "-" << r.d;
    }
}

TEST(COleDateTime, DateOnlyDropsTheTimeOnBothSidesOfTheEpoch)
{
    EXPECT_EQ(COleDateTime(35582.75).DateOnly().m_dt, 35582.0);
    // Cutting the fraction toward zero keeps the day: -1.25 becomes -1.0, where rounding down
    // would give -2.0, one day too early.
    EXPECT_EQ(COleDateTime(-1.25).DateOnly().m_dt, -1.0);
    EXPECT_EQ(COleDateTime(-657434.5).DateOnly().m_dt, -657434.0);
    EXPECT_EQ(COleDateTime(35582.75, COleDateTime::invalid).DateOnly().m_status, COleDateTime::invalid);
}

TEST(COleDateTime, ComparesByRealTime)
{
    // -1.75 is 1899-12-29 18:00, later than -1.25 (06:00) though the double is smaller.
    const COleDateTime morning(-1.25), evening(-1.75), epoch(0.0);
    EXPECT_TRUE(morning < evening);
    EXPECT_TRUE(evening > morning);
    EXPECT_TRUE(evening < epoch);
    // 18:00 minus 06:00 is half a day, while subtracting the doubles would give -0.5.
    EXPECT_DOUBLE_EQ(evening.DaysSince(morning), 0.5);
    EXPECT_DOUBLE_EQ(epoch.DaysSince(evening), 0.25);
    EXPECT_DOUBLE_EQ(COleDateTime(1997, 6, 1, 0, 0, 0).DaysSince(COleDateTime(1997, 5, 31, 18, 0, 0)), 0.25);
    EXPECT_DOUBLE_EQ(
        COleDateTime(1899, 12, 31, 0, 0, 0).DaysSince(COleDateTime(1899, 12, 29, 12, 0, 0)), 1.5);

    EXPECT_TRUE(COleDateTime(2.0) <= COleDateTime(2.0));
    EXPECT_TRUE(COleDateTime(2.0) >= COleDateTime(2.0));
    EXPECT_FALSE(COleDateTime(2.0) < COleDateTime(2.0));
    EXPECT_TRUE(COleDateTime(1997, 6, 1, 9, 5, 3) < g_neverDate);
    EXPECT_TRUE(g_earliestDate < COleDateTime(-1.25));

    EXPECT_TRUE(COleDateTime(2.5) == COleDateTime(2.5));
    EXPECT_FALSE(COleDateTime(2.5) == COleDateTime(2.5, COleDateTime::invalid));
    // Between two invalid values the numbers do not count; with different statuses, as above,
    // equal numbers do not help.
    EXPECT_TRUE(COleDateTime(1.0, COleDateTime::invalid) == COleDateTime(7.0, COleDateTime::invalid));
}

TEST(COleDateTime, ClockCanBeReplaced)
{
    const COleDateTime fixed(1997, 6, 1, 9, 5, 3);
    COleDateTime::SetClockForTesting([&] { return fixed; });
    EXPECT_EQ(COleDateTime::GetCurrentTime().m_dt, fixed.m_dt);
    // The clock is static and its lambda refers to the local variable fixed, so it has to be
    // removed before this test ends.
    COleDateTime::SetClockForTesting({});

    const COleDateTime now = COleDateTime::GetCurrentTime();
    ASSERT_TRUE(now.IsValid());
    EXPECT_GE(now.GetYear(), 2024);
    // Whole seconds: the fraction is an exact number of seconds.
    const COleDateTime again(
        now.GetYear(), now.GetMonth(), now.GetDay(), now.GetHour(), now.GetMinute(), now.GetSecond());
    EXPECT_EQ(Bits(again.m_dt), Bits(now.m_dt));
}

TEST(COleDateTime, ParseDateTimeAndFormat)
{
    COleDateTime v;
    EXPECT_TRUE(v.ParseDateTime("1997/06/05 18:00"));
    EXPECT_EQ(v.GetDay(), 5);
    EXPECT_EQ(v.GetHour(), 18);
    EXPECT_EQ(v.Format("%Y-%m-%d %H:%M:%S"), "1997-06-05 18:00:00");
    // A failed parse does not keep the earlier date: the object turns invalid, and Format then
    // gives an empty string.
    EXPECT_FALSE(v.ParseDateTime("tomorrow"));
    EXPECT_FALSE(v.IsValid());
    EXPECT_EQ(v.Format("%Y"), "");
}

} // namespace
