// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "text/COleDateTime.h"
#include "text/Cp932.h"
#include "text/DateParser.h"

namespace {

// Runs ParseDate over two tables of text, one that must be read as a date and one that must be
// refused. The rows are written in UTF-8 and converted to CP932 first, as that is the encoding the
// parser is given. An accepted row carries the expected fields, which are compared as a
// COleDateTime value; a refused row needs only its text. Broken CP932 and an embedded NUL are
// tested apart, as raw bytes.
struct Accepted {
    const char* utf8;
    int y, mo, d, h, mi, s;
};

class ParserAccepts : public testing::TestWithParam<Accepted> { };

TEST_P(ParserAccepts, Fields)
{
    const Accepted& a = GetParam();
    // Starts out invalid and with a value no row expects, so the checks below pass only if
    // ParseDate sets both the status and the value.
    COleDateTime v(1.5, COleDateTime::invalid);
    ASSERT_TRUE(ParseDate(cp932::FromUtf8(a.utf8), v)) << a.utf8;
    EXPECT_TRUE(v.IsValid());
    EXPECT_EQ(v.m_dt, COleDateTime(a.y, a.mo, a.d, a.h, a.mi, a.s).m_dt) << a.utf8;
}

// Two-digit years turn over at 30: "30/01/01" is 1930, "29/12/31" is 2029. Month, day and hour may
// be a single digit, but minutes need two, hence "8:07" and "9時05分".
INSTANTIATE_TEST_SUITE_P(Forms, ParserAccepts,
    testing::Values(Accepted { "1997/06/05", 1997, 6, 5, 0, 0, 0 },
        Accepted { "1997/06/05 18:00", 1997, 6, 5, 18, 0, 0 },
        Accepted { "1997/06/05 18:00:59", 1997, 6, 5, 18, 0, 59 },
        Accepted { "1997/6/5 8:07", 1997, 6, 5, 8, 7, 0 }, Accepted { "1997-06-05", 1997, 6, 5, 0, 0, 0 },
        Accepted { "1997-6-5 23:59", 1997, 6, 5, 23, 59, 0 },
        Accepted { "  1997/06/05\t 00:00  ", 1997, 6, 5, 0, 0, 0 },
        Accepted { "\u30001997/06/05\u300018:00\u3000", 1997, 6, 5, 18, 0, 0 },
        Accepted { "97/06/05", 1997, 6, 5, 0, 0, 0 }, Accepted { "30/01/01", 1930, 1, 1, 0, 0, 0 },
        Accepted { "29/12/31", 2029, 12, 31, 0, 0, 0 }, Accepted { "00/2/29", 2000, 2, 29, 0, 0, 0 },
        Accepted { "2024/02/29", 2024, 2, 29, 0, 0, 0 }, Accepted { "0100/01/01", 100, 1, 1, 0, 0, 0 },
        Accepted { "9999/12/31 23:59:59", 9999, 12, 31, 23, 59, 59 },
        Accepted { "1850/03/04 06:30", 1850, 3, 4, 6, 30, 0 },
        Accepted { "1997年6月5日", 1997, 6, 5, 0, 0, 0 },
        Accepted { "1997年06月05日 18:30", 1997, 6, 5, 18, 30, 0 },
        Accepted { "1997年6月5日9時05分", 1997, 6, 5, 9, 5, 0 },
        Accepted { "1997年6月5日 9時05分30秒", 1997, 6, 5, 9, 5, 30 },
        Accepted { "1997/06/05 9時05分", 1997, 6, 5, 9, 5, 0 }));

class ParserRefuses : public testing::TestWithParam<const char*> { };

TEST_P(ParserRefuses, Text)
{
    // A real date rather than a default value, so that a parser clearing its result on failure
    // would be noticed.
    const COleDateTime before(1997, 1, 1, 0, 0, 0);
    COleDateTime v = before;
    EXPECT_FALSE(ParseDate(cp932::FromUtf8(GetParam()), v)) << GetParam();
    EXPECT_EQ(v.m_dt, before.m_dt) << "the result is left alone";
}

// Many rows are one step from an accepted form: "0099/12/31" lies just below the year 100, and
// "1997/06-05" mixes separators that are fine when used alike.
INSTANTIATE_TEST_SUITE_P(Forms, ParserRefuses,
    testing::Values("", " ", "2026/02/30", "2025/02/29", "1900/02/29", "2026/04/31", "2026/13/01",
        "2026/00/10", "2026/01/00", "2026/01/32", "0099/12/31", "10000/01/01", "997/06/05", "1/06/05",
        "1997/06", "1997/06/05/", "1997/06-05", "1997-06/05", "1997/006/05", "1997/06/005",
        "1997/06/05 24:00", "1997/06/05 18:60", "1997/06/05 18:00:60", "1997/06/05 18:0", "1997/06/05 18",
        "1997/06/05 18:", "1997/06/05 18:00:", "1997/06/05 18:00:5", "1997/06/0518:00", "18:00", "9:05",
        "12:30:00", "%Y/%m/%d", "1997/06/05%", "%H:%M", "1997/06/05 %H:%M", "abc", "1997/06/05 x",
        "x 1997/06/05", "1997/06/05 18:00 pm", "１９９７/06/05", "1997年6月", "1997年6月5", "1997年13月5日",
        "1997年2月30日", "1997年6月5日9時5分", "1997年6月5日9時05", "1997年6月5日9時05分3秒", "+1997/06/05",
        "-1997/06/05", "1997.06.05"));

TEST(DateParser, RefusesBytesThatAreNoCharacters)
{
    COleDateTime v;
    // The length of 11 is ten characters of a good date plus one byte. The next line depends on
    // it: without a length the string would end at the NUL and hold just the valid date.
    EXPECT_FALSE(ParseDate(std::string("1997/06/05\x81", 11), v));
    EXPECT_FALSE(ParseDate(std::string("1997/06/05\0", 11), v));
    EXPECT_FALSE(ParseDate("\x94", v));
}

} // namespace
