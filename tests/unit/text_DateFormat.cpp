// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "text/COleDateTime.h"
#include "text/Cp932.h"
#include "text/DateFormat.h"

namespace {

// Checks date formatting in two stages. ExpandDateCodes first rewrites a CP932 format in place,
// putting in the weekday kanji for %v and the era year for %e, and FormatDate then fills in the
// strftime-like codes. FormatWithCodes gives the result of both, so its tests also catch what one
// stage leaves for the other. Other tests pin the limit of 128 bytes, values that hold no date and
// the time zone, and compare the plain codes with the C library.
const COleDateTime kMorning(1997, 6, 1, 9, 5, 3); // a Sunday
const COleDateTime kEvening(1997, 6, 1, 21, 5, 3);

struct Row {
    const char* format; // UTF-8, converted to CP932
    const char* expected;
};

class BothStages : public testing::TestWithParam<Row> { };

TEST_P(BothStages, Morning)
{
    const Row& r = GetParam();
    EXPECT_EQ(cp932::ToUtf8Lossy(FormatWithCodes(kMorning, cp932::FromUtf8(r.format))), r.expected)
        << r.format;
}

// The pre-pass does not treat %% as an escape. "%%e %%v" becomes "%9 %日", and the formatter then
// drops both unknown codes, leaving the blank. It also cuts one percent sign off the end, so
// "100%%" ends as "100" and it takes "100%%%" to show "100%".
INSTANTIATE_TEST_SUITE_P(Suggestions, BothStages,
    testing::Values(Row { "%y/%m/%d %a %H:%M", "97/06/01 Sun 09:05" },
        Row { "H%e.%m.%d %v %#H:%M", "H9.06.01 日 9:05" },
        Row { "%Y/%m/%d %A %p %I:%M:%S", "1997/06/01 Sunday AM 09:05:03" },
        Row { "平成%e年%#m月%#d日（%v） %#H時%#M分", "平成9年6月1日（日） 9時5分" },
        Row { "%b %#d, %y %#I:%M%p", "Jun 1, 97 9:05AM" }, Row { "%#c", "Sunday, June 01, 1997 9:05:03" },
        Row { "%c", "6/1/97 9:05:03" }, Row { "%#m/%#d", "6/1" }, Row { "%#m/%#d %v", "6/1 日" },
        Row { "%#m/%#d %a", "6/1 Sun" }, Row { "%m/%d %A", "06/01 Sunday" },
        Row { "%#m月%#d日（%v）", "6月1日（日）" }, Row { "%b %#d", "Jun 1" },
        Row { "%#x", "Sunday, June 01, 1997" }, Row { "%x", "6/1/97" },
        Row { "%Y/%m/%d %#H:%M", "1997/06/01 9:05" }, Row { "%j %U %W %w", "152 22 21 0" },
        Row { "%v%v", "日日" }, Row { "%H:%M%", "09:05" }, Row { "a%qb", "ab" },
        Row { "%B %X", "June 9:05:03" }, Row { "%#j %#y %#S %#w %#Y", "152 97 3 0 1997" },
        Row { "%#d%d", "101" }, Row { "%##d", "d" }, Row { "100%%", "100" }, Row { "100%%%", "100%" },
        Row { "%H%#", "09" }, Row { "%H%#%#", "09" }, Row { "%#%#c", "%#c" }, Row { "%%e %%v", " " },
        Row { "", "" }, Row { "表示ｱｲ", "表示ｱｲ" }));

// The twelve-hour clock shows 12 for both midnight and noon, so only %p tells them apart.
TEST(DateFormat, EveningAndTwelveHourClock)
{
    EXPECT_EQ(FormatWithCodes(kEvening, "%Y/%m/%d %A %p %I:%M:%S"), "1997/06/01 Sunday PM 09:05:03");
    EXPECT_EQ(FormatWithCodes(kEvening, "%c"), "6/1/97 21:05:03");
    EXPECT_EQ(FormatDate(COleDateTime(1997, 6, 1, 0, 7, 0), "%I %#I %p"), "12 12 AM");
    EXPECT_EQ(FormatDate(COleDateTime(1997, 6, 1, 12, 0, 0), "%I %p %#H"), "12 PM 12");
    EXPECT_EQ(FormatDate(COleDateTime(1997, 6, 1, 0, 0, 0), "%#H %H"), "0 00");
    EXPECT_EQ(FormatDate(COleDateTime(2005, 1, 9, 0, 0, 0), "%x|%y|%#y"), "1/9/05|05|5");
    EXPECT_EQ(FormatDate(COleDateTime(100, 1, 1, 0, 0, 0), "%Y %#Y %y"), "0100 100 00");
}

TEST(DateFormat, EraYear)
{
    // The era year is the year minus 1988 with no lower limit: 1989 gives 1, 1988 gives 0 and 100
    // gives -1888.
    for (auto [year, era] :
        { std::pair { 1988, "0" }, { 1987, "-1" }, { 2019, "31" }, { 1989, "1" }, { 100, "-1888" } })
        EXPECT_EQ(FormatWithCodes(COleDateTime(year, 3, 1, 0, 0, 0), "%e"), era) << year;
}

TEST(DateFormat, PrePassOnItsOwn)
{
    struct PrePass {
        std::string in, out;
    };
    // A "%" or "%#" left at the end is removed, but "a%%" keeps its first percent sign. Codes the
    // pre-pass does not know, such as %H, must pass through untouched for the formatter.
    const PrePass rows[] = {
        { "%v/%v", "\x93\xfa/\x93\xfa" },
        { "%e%e", "99" },
        { "%%v", "%\x93\xfa" },
        { "a%", "a" },
        { "a%#", "a" },
        { "a%%", "a%" },
        { "a%#%", "a" },
        { "a%%#", "a%" },
        { "%", "" },
        { "%H", "%H" },
    };
    for (const PrePass& r : rows) {
        std::string f = r.in;
        ExpandDateCodes(f, kMorning);
        EXPECT_EQ(f, r.out) << r.in;
    }
    // Every weekday has its kanji.
    const char* kanji[] = { "日", "月", "火", "水", "木", "金", "土" };
    // June 1, 1997 is a Sunday, so d runs from Sunday to Saturday in the order of the array.
    for (int d = 0; d < 7; ++d) {
        std::string f = "%v";
        ExpandDateCodes(f, COleDateTime(1997, 6, 1 + d, 0, 0, 0));
        EXPECT_EQ(cp932::ToUtf8Lossy(f), kanji[d]);
    }
}

TEST(DateFormat, UnknownCodeDropsAWholeCharacter)
{
    // The pre-pass turns %%v into "%" + 日; the formatter must not leave 日's second byte alone.
    EXPECT_EQ(FormatWithCodes(kMorning, "%%v" + std::string("x")), "x");
    // The literal is split because a hex escape takes in all hex digits that follow: "\x5ca" would
    // be read as one escape.
    EXPECT_EQ(FormatDate(kMorning,
                  "%\x95\x5c"
                  "a"),
        "a");
    EXPECT_EQ(FormatDate(kMorning,
                  "%#\x95\x5c"
                  "a"),
        "a");
}

TEST(DateFormat, InvalidValuesFormatEmpty)
{
    // An invalid status, a null status and a number far beyond the calendar must all behave alike.
    for (const COleDateTime& v : { COleDateTime(35582.0, COleDateTime::invalid),
             COleDateTime(0.0, COleDateTime::null), COleDateTime(1e12) }) {
        // Even the plain text goes when the value is no date, whereas the pre-pass alone removes
        // just its own codes and keeps the "|".
        EXPECT_EQ(FormatDate(v, "abc %Y"), "");
        EXPECT_EQ(FormatWithCodes(v, "%v%e abc"), "");
        std::string f = "%v%e|";
        ExpandDateCodes(f, v);
        EXPECT_EQ(f, "|");
    }
}

TEST(DateFormat, ResultStopsAt128Bytes)
{
    const std::string a127(127, 'a'), a126(126, 'a'), a125(125, 'a');
    EXPECT_EQ(FormatDate(kMorning, std::string(200, 'a')), std::string(128, 'a'));
    EXPECT_EQ(FormatDate(kMorning, std::string(128, 'a') + "%Y"), std::string(128, 'a'));
    // A number that does not fit whole is left out and formatting stops.
    EXPECT_EQ(FormatDate(kMorning, a126 + "%Y%d"), a126);
    // The first %d fills bytes 127 and 128 exactly, and the second finds no room.
    EXPECT_EQ(FormatDate(kMorning, a126 + "%d%d"), a126 + "01");
    // One byte is left and "x" would fit, but formatting has already stopped at the number.
    EXPECT_EQ(FormatDate(kMorning, a127 + "%dxyz"), a127);
    // Names are cut at the limit.
    EXPECT_EQ(FormatDate(kMorning, a125 + "%B"), a125 + "Jun");
    EXPECT_EQ(FormatDate(kMorning, a125 + "%#c"), a125 + "Sun");
    EXPECT_EQ(FormatDate(kMorning, a125 + "%c"), a125 + "6/1");
    EXPECT_EQ(FormatDate(kMorning, a127 + "%c"), a127 + "6");
    // A two-byte character that does not fit whole is not cut in half.
    EXPECT_EQ(FormatDate(kMorning, a127 + "\x95\x5c"), a127);
    EXPECT_EQ(FormatDate(kMorning, a126 + "\x95\x5c"), a126 + "\x95\x5c");
    // The forty percent signs pair up into twenty, so the %Y after them is still read as a code.
    // The result has 64 + 20 + 4 = 88 bytes.
    EXPECT_EQ(FormatDate(kMorning, std::string(64, 'a') + std::string(40, '%') + "%Y"),
        std::string(64, 'a') + std::string(20, '%') + "1997");
}

TEST(DateFormat, TimeZoneName)
{
    const char* old = std::getenv("TZ");
    // The value is copied because setenv may overwrite or move the string that getenv returned.
    const std::string saved = old ? old : "";
    // Nothing here calls tzset before formatting, so FormatDate has to take up the changed TZ
    // itself.
    setenv("TZ", "JST-9", 1);
    EXPECT_EQ(FormatDate(kMorning, "%z|%Z|%#Z"), "JST|JST|JST");
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    EXPECT_EQ(FormatDate(kMorning, "%Z"), "CEST");
    EXPECT_EQ(FormatDate(COleDateTime(1997, 1, 1, 0, 0, 0), "%Z"), "CET");
    // An unset TZ is not the same as an empty one, so it is removed again. The closing tzset
    // brings the C library's zone data back in line for later tests.
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(DateFormat, NumbersAndNamesMatchTheCLibraryEveryDay)
{
    const char* format = "%a %A %b %B %d %H %I %j %m %M %p %S %U %w %W %y %Y";
    for (int year : { 1997, 2000, 2023, 2024 }) {
        // In a year of 365 days the last step rolls over to January 1 of the next year, which is
        // why the date below is built from the normalised fields.
        for (int day = 0; day < 366; ++day) {
            std::tm t {};
            t.tm_year = year - 1900;
            t.tm_mday = 1 + day;
            t.tm_hour = (day * 5) % 24;
            t.tm_min = day % 60;
            t.tm_sec = (day * 7) % 60;
            t.tm_isdst = -1;
            timegm(&t); // normalises the fields and fills weekday and day of year
            char buffer[200];
            std::strftime(buffer, sizeof buffer, format, &t);
            const COleDateTime v(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
            ASSERT_EQ(FormatDate(v, format), buffer);
        }
    }
}

} // namespace
