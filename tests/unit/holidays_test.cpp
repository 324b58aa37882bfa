// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "text/Cp932.h"
#include "text/JapaneseHolidays.h"

namespace {

// "mm/dd name" lines, names in UTF-8.
std::vector<std::string> Listing(int year)
{
    std::vector<std::string> lines;
    for (const Holiday& h : HolidaysOfYear(year)) {
        // The text "05/03" takes five characters plus the terminator, so six of the eight bytes
        // are used; snprintf would cut anything longer instead of overrunning.
        char date[8];
        std::snprintf(date, sizeof date, "%02d/%02d", h.month, h.day);
        // The holiday names are CP932 bytes while the expected literals in this source are UTF-8,
        // so they must be converted before they can compare equal.
        lines.push_back(std::string(date) + " " + cp932::ToUtf8Lossy(h.name));
    }
    return lines;
}

// The expected lines must stand in calendar order, because the whole list is compared position by
// position.
struct YearCase {
    int year;
    std::vector<std::string> expected;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// YearCase. Without it a failing case is shown as raw bytes instead of its year.
void PrintTo(const YearCase& c, std::ostream* os)
{
    *os << c.year;
}

class HolidayYear : public ::testing::TestWithParam<YearCase> { };

// One comparison of whole vectors catches a missing day, an extra day, a wrong name and a wrong
// order alike.
TEST_P(HolidayYear, ListsEveryDayOffOfTheYear)
{
    EXPECT_EQ(Listing(GetParam().year), GetParam().expected);
}

// The years are chosen for how the rules meet. In 2020, 3 May is a Sunday and 4 and 5 May are
// holidays themselves, so the substitute moves on to 6 May. In 2026, Tuesday 22 September lies
// between two holidays and so becomes a day off. 1900 expects an empty list, not an error.
INSTANTIATE_TEST_SUITE_P(KnownYears, HolidayYear,
    ::testing::Values(
        // Fixed-date law; Sunday 4 May is no citizens' holiday before 2007.
        YearCase { 1997,
            { "01/01 元日", "01/15 成人の日", "02/11 建国記念の日", "03/20 春分の日", "04/29 みどりの日",
                "05/03 憲法記念日", "05/05 こどもの日", "07/20 海の日", "07/21 振替休日", "09/15 敬老の日",
                "09/23 秋分の日", "10/10 体育の日", "11/03 文化の日", "11/23 勤労感謝の日", "11/24 振替休日",
                "12/23 天皇誕生日" } },
        // The change of reign: one-offs, citizens' holidays around them, no emperor's birthday.
        YearCase { 2019,
            { "01/01 元日", "01/14 成人の日", "02/11 建国記念の日", "03/21 春分の日", "04/29 昭和の日",
                "04/30 国民の休日", "05/01 天皇の即位の日", "05/02 国民の休日", "05/03 憲法記念日",
                "05/04 みどりの日", "05/05 こどもの日", "05/06 振替休日", "07/15 海の日", "08/11 山の日",
                "08/12 振替休日", "09/16 敬老の日", "09/23 秋分の日", "10/14 体育の日",
                "10/22 即位礼正殿の儀", "11/03 文化の日", "11/04 振替休日", "11/23 勤労感謝の日" } },
        YearCase { 2020,
            { "01/01 元日", "01/13 成人の日", "02/11 建国記念の日", "02/23 天皇誕生日", "02/24 振替休日",
                "03/20 春分の日", "04/29 昭和の日", "05/03 憲法記念日", "05/04 みどりの日",
                "05/05 こどもの日", "05/06 振替休日", "07/23 海の日", "07/24 スポーツの日", "08/10 山の日",
                "09/21 敬老の日", "09/22 秋分の日", "11/03 文化の日", "11/23 勤労感謝の日" } },
        YearCase { 2021,
            { "01/01 元日", "01/11 成人の日", "02/11 建国記念の日", "02/23 天皇誕生日", "03/20 春分の日",
                "04/29 昭和の日", "05/03 憲法記念日", "05/04 みどりの日", "05/05 こどもの日", "07/22 海の日",
                "07/23 スポーツの日", "08/08 山の日", "08/09 振替休日", "09/20 敬老の日", "09/23 秋分の日",
                "11/03 文化の日", "11/23 勤労感謝の日" } },
        YearCase { 2026,
            { "01/01 元日", "01/12 成人の日", "02/11 建国記念の日", "02/23 天皇誕生日", "03/20 春分の日",
                "04/29 昭和の日", "05/03 憲法記念日", "05/04 みどりの日", "05/05 こどもの日",
                "05/06 振替休日", "07/20 海の日", "08/11 山の日", "09/21 敬老の日", "09/22 国民の休日",
                "09/23 秋分の日", "10/12 スポーツの日", "11/03 文化の日", "11/23 勤労感謝の日" } },
        // The law began on 20 July 1948.
        YearCase { 1948, { "09/23 秋分の日", "11/03 文化の日", "11/23 勤労感謝の日" } },
        YearCase { 1900, {} }));

// The two answers differ for a day off that has no holiday name of its own, a substitute or a
// citizens' holiday: such rows read false, true. No row reads true, false, since a named holiday
// is also a day off.
struct DayCase {
    int year, month, day;
    bool named; // IsHoliday
    bool dayOff; // IsHolidayOrSubstitute
};

void PrintTo(const DayCase& c, std::ostream* os)
{
    *os << c.year << "/" << c.month << "/" << c.day;
}

// Four instantiations below share this fixture, each with its own prefix, so a failing test name
// tells which rule broke.
class HolidayDay : public ::testing::TestWithParam<DayCase> { };

TEST_P(HolidayDay, AnswersBothQuestions)
{
    const DayCase& c = GetParam();
    // EXPECT rather than ASSERT, so a wrong first answer does not hide the second one for the same
    // date.
    EXPECT_EQ(IsHoliday(c.year, c.month, c.day), c.named);
    EXPECT_EQ(IsHolidayOrSubstitute(c.year, c.month, c.day), c.dayOff);
}

// The equinoxes move from year to year: these rows cover 20 and 21 March and 22, 23 and 24
// September. The 1960 pair checks that accepting 20 March also rejects the day after it.
INSTANTIATE_TEST_SUITE_P(Equinoxes, HolidayDay,
    ::testing::Values(DayCase { 1949, 3, 21, true, true }, DayCase { 1960, 3, 20, true, true },
        DayCase { 1960, 3, 21, false, false }, DayCase { 1978, 3, 21, true, true },
        DayCase { 1979, 3, 21, true, true }, DayCase { 1979, 9, 24, true, true },
        DayCase { 2000, 3, 20, true, true }, DayCase { 2012, 9, 22, true, true },
        DayCase { 2012, 9, 23, false, false }, // a plain Sunday after a Saturday equinox
        DayCase { 2023, 3, 21, true, true }, DayCase { 2023, 9, 23, true, true },
        DayCase { 2024, 3, 20, true, true }, DayCase { 2024, 9, 22, true, true },
        DayCase { 2025, 9, 23, true, true }, DayCase { 2027, 3, 21, true, true },
        DayCase { 2028, 9, 22, true, true }));

// 11 February 1973 was a Sunday too, but came before the rule, so the Monday after it stays a
// working day, while 30 April follows Sunday 29 April and is off. In 2009 the holidays run from
// Sunday 3 May to 5 May, which pushes the substitute to Wednesday 6 May.
INSTANTIATE_TEST_SUITE_P(Substitutes, HolidayDay,
    ::testing::Values(
        // The rule started on 12 April 1973.
        DayCase { 1973, 2, 12, false, false }, DayCase { 1973, 4, 30, false, true },
        DayCase { 1999, 3, 22, false, true }, DayCase { 2006, 1, 2, false, true },
        // Before 2007 a Sunday holiday followed by a holiday gave no extra day.
        DayCase { 1986, 5, 6, false, false },
        // Since 2007 the next day that is not a holiday.
        DayCase { 2008, 5, 6, false, true }, DayCase { 2009, 5, 6, false, true },
        DayCase { 2013, 5, 6, false, true }, DayCase { 2023, 1, 2, false, true },
        DayCase { 2023, 1, 3, false, false }));

// Several rows come in pairs around a change, such as 11 February in 1966 and 1967, or 11 August
// in 2015 and 2016. 2019 has no emperor's birthday on either 23 February or 23 December.
INSTANTIATE_TEST_SUITE_P(CitizensAndOneOffs, HolidayDay,
    ::testing::Values(DayCase { 1986, 5, 4, false, false }, // Sunday: no citizens' holiday
        DayCase { 1987, 5, 4, false, true }, // Monday after Sunday 3 May: substitute
        DayCase { 1988, 5, 4, false, true }, DayCase { 1996, 5, 4, false, true },
        DayCase { 2009, 9, 22, false, true }, DayCase { 2015, 9, 22, false, true },
        DayCase { 2032, 9, 21, false, true }, DayCase { 1959, 4, 10, true, true },
        DayCase { 1989, 2, 24, true, true }, DayCase { 1990, 11, 12, true, true },
        DayCase { 1993, 6, 9, true, true }, DayCase { 1988, 4, 29, true, true },
        DayCase { 1988, 12, 23, false, false }, DayCase { 1989, 12, 23, true, true },
        DayCase { 2019, 12, 23, false, false }, DayCase { 2019, 2, 23, false, false },
        DayCase { 1966, 2, 11, false, false }, DayCase { 1967, 2, 11, true, true },
        DayCase { 2015, 8, 11, false, false }, DayCase { 2016, 8, 11, true, true },
        DayCase { 2021, 10, 11, false, false }, DayCase { 2022, 10, 10, true, true }));

// Impossible dates must simply answer no to both questions. 29 February 2021 is included because a
// check of the day against 31 alone would let it through.
INSTANTIATE_TEST_SUITE_P(OutOfRange, HolidayDay,
    ::testing::Values(DayCase { 2021, 13, 1, false, false }, DayCase { 2021, 0, 1, false, false },
        DayCase { 2021, 1, 0, false, false }, DayCase { 2021, 2, 29, false, false },
        DayCase { 2021, 1, 32, false, false }, DayCase { -5, 1, 1, false, false },
        DayCase { 10000, 1, 1, false, false }));

// The older fixed table: fourteen dates, the vernal equinox on 21 March in the listed years,
// and a Monday after any of them.
bool OldTableHoliday(int year, int month, int day)
{
    // A date is packed as month * 100 + day, so 3 May is 503; days stay below 100, which keeps two
    // dates from sharing a number.
    static const std::set<int> fixed { 101, 115, 211, 429, 503, 504, 505, 720, 915, 923, 1010, 1103, 1123,
        1223 };
    if (fixed.count(month * 100 + day))
        return true;
    if (month == 3 && (day == 20 || day == 21)) {
        static const std::set<int> march21 { 1994, 1995, 1998, 1999, 2002, 2003, 2006, 2007 };
        // Exactly one of the two days matches in a given year. For 1997, which is not in the set,
        // 20 March gives false == false and is the equinox, while 21 March gives true == false.
        return (day == 21) == (march21.count(year) == 1);
    }
    return false;
}

int Weekday(int year, int month, int day) // 0 = Sunday
{
    // One shift per month, January first, for a year counted from March. The month must be 1 to
    // 12, as it indexes this array.
    static const int offsets[12] = { 0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4 };
    // January and February count with the year before, so that a leap day comes last. For 1
    // January 1996 the sum is 1995 + 498 - 19 + 4 + 0 + 1 = 2479, and 2479 % 7 = 1, a Monday.
    if (month < 3)
        --year;
    return (year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day) % 7;
}

TEST(HolidayLaw, MarksTheSameRedDaysAsTheOldTableFrom1996To1999)
{
    static const int lengths[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    for (int year = 1996; year <= 1999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // Divisibility by four is enough for the leap day here, since no century year lies
            // between 1996 and 1999.
            const int days = lengths[month - 1] + (month == 2 && year % 4 == 0 ? 1 : 0);
            for (int day = 1; day <= days; ++day) {
                const int w = Weekday(year, month, day);
                // Sundays are red on both sides, which hides a harmless difference: the table
                // lists Sunday 4 May 1997 and the law does not. The test day > 1 loses nothing, as
                // no date in the table is the last of its month.
                const bool oldRed = OldTableHoliday(year, month, day)
                    || (w == 1 && day > 1 && OldTableHoliday(year, month, day - 1)) || w == 0;
                const bool newRed = IsHolidayOrSubstitute(year, month, day) || w == 0;
                EXPECT_EQ(newRed, oldRed) << year << "/" << month << "/" << day;
            }
        }
    }
}

TEST(HolidayLaw, EveryYearIsSortedAndEveryNameIsCp932)
{
    for (int year = 1948; year <= 2160; ++year) {
        const auto list = HolidaysOfYear(year);
        // 1948 is held to three because the law began in the middle of that year.
        ASSERT_GE(list.size(), year == 1948 ? 3u : 9u) << year;
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string utf8;
            // This conversion reports failure, unlike the lossy one used in Listing, so a name
            // with bytes outside CP932 is caught here.
            EXPECT_TRUE(cp932::ToUtf8(list[i].name, utf8)) << year;
            EXPECT_FALSE(list[i].name.empty());
            // Ties the yearly list to the single-day query: a listed day must also be answered as
            // a day off.
            EXPECT_TRUE(IsHolidayOrSubstitute(year, list[i].month, list[i].day));
            if (i > 0) {
                // Strictly less, so the same date listed twice fails as well as a wrong order.
                EXPECT_LT(list[i - 1].month * 100 + list[i - 1].day, list[i].month * 100 + list[i].day)
                    << year;
            }
        }
    }
}

} // namespace
