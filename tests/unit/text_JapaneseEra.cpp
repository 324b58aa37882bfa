// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "text/COleDateTime.h"
#include "text/Cp932.h"
#include "text/DateFormat.h"
#include "text/JapaneseEra.h"

namespace {

struct EraDay {
    int year, month, day;
    const char* expected; // "%E %K %#K %J", UTF-8
};

class EraCodes : public testing::TestWithParam<EraDay> { };

TEST_P(EraCodes, NameYearAndInitial)
{
    const EraDay& d = GetParam();
    const COleDateTime date(d.year, d.month, d.day, 12, 0, 0);
    EXPECT_EQ(cp932::ToUtf8Lossy(FormatWithCodes(date, "%E %K %#K %J")), d.expected)
        << d.year << "-" << d.month << "-" << d.day;
}

// Each era's first and last day, and the day before Meiji.
INSTANTIATE_TEST_SUITE_P(Boundaries, EraCodes,
    testing::Values(EraDay { 1868, 10, 22, "   " }, EraDay { 1868, 10, 23, "明治 1 1 M" },
        EraDay { 1912, 7, 29, "明治 45 45 M" }, EraDay { 1912, 7, 30, "大正 1 1 T" },
        EraDay { 1926, 12, 24, "大正 15 15 T" }, EraDay { 1926, 12, 25, "昭和 1 1 S" },
        EraDay { 1989, 1, 7, "昭和 64 64 S" }, EraDay { 1989, 1, 8, "平成 1 1 H" },
        EraDay { 2019, 4, 30, "平成 31 31 H" }, EraDay { 2019, 5, 1, "令和 1 1 R" },
        EraDay { 2026, 12, 20, "令和 8 8 R" }, EraDay { 100, 1, 1, "   " }));

TEST(EraCodes, LeaveTheOldEraYearAndTheOtherCodesAlone)
{
    const COleDateTime date(2026, 12, 20, 9, 5, 0);
    // %e still counts from 1989, whatever era is in force.
    EXPECT_EQ(cp932::ToUtf8Lossy(FormatWithCodes(date, cp932::FromUtf8("H%e %E%K年%#m月%#d日（%v） %#H時%#M分"))),
        "H38 令和8年12月20日（日） 9時5分");
    EXPECT_EQ(FormatWithCodes(date, "%J%K.%#m.%#d"), "R8.12.20");
    EXPECT_EQ(FormatWithCodes(COleDateTime(0.0, COleDateTime::null), "%E%K%J"), "");
    // A dangling "%#" left after the codes is still removed.
    EXPECT_EQ(FormatWithCodes(date, "%K%#"), "8");
}

TEST(CalendarYear, EraOfTheMonthsFirstDay)
{
    struct Row {
        int year, month;
        const char* expected;
    };
    const Row rows[] = {
        { 2026, 12, "R8 / 2026" },
        { 2019, 4, "H31 / 2019" },
        { 2019, 5, "R1 / 2019" },
        { 1989, 1, "S64 / 1989" }, // Heisei began on the 8th
        { 1868, 10, "1868" },
        { 1868, 11, "M1 / 1868" },
    };
    for (const Row& r : rows)
        EXPECT_EQ(cp932::ToUtf8Lossy(CalendarYear(r.year, r.month)), r.expected) << r.year << "/" << r.month;
}

} // namespace
