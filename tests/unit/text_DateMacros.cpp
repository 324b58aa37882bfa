// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "text/COleDateTime.h"
#include "text/Cp932.h"
#include "text/DateMacros.h"
#include "text/VisibleExtent.h"

#include <random>

#include "macro_reference.h"

namespace {

// Checks how macros in braces inside CP932 note text are expanded. A body that reads as a date
// becomes a count of days from today, set into one of three templates at its "@"; any other body
// is formatted as a date format with the current time. Each result goes back into the text and may
// complete a further macro, up to a cap on replacements. Random texts compare the expansion with a
// plain rescanning version, and the front it makes under a VisibleExtent with the front of the
// whole result.
std::string J(const char* utf8)
{
    return cp932::FromUtf8(utf8);
}

// The order matters: the text for days to come, the one for today, then the one for days gone by.
MacroTexts Defaults()
{
    return { J("あと@日"), J("当日"), J("@日経過") };
}

const COleDateTime kNow(1997, 6, 1, 9, 5, 0);

std::string Expand(
    const std::string& cp932Text, const MacroTexts& texts = Defaults(), const COleDateTime& now = kNow)
{
    // The old content shows up in the result if ExpandMacros appends to the string instead of
    // replacing it.
    std::string out = "garbage";
    ExpandMacros(cp932Text, &out, now, texts);
    return cp932::ToUtf8Lossy(out);
}

// Up to most pieces, each drawn at random.
std::string RandomText(std::mt19937& random, const std::vector<std::string>& pieces, int most)
{
    std::string text;
    // Zero is a possible count, so empty texts are drawn too.
    const int count = std::uniform_int_distribution<int>(0, most)(random);
    for (int i = 0; i < count; ++i)
        text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
    return text;
}

// The flag is the return value, which tells whether a macro was replaced and not whether the text
// changed in a visible way: "{%q}" shows nothing and still gives true.
struct Row {
    const char* text;
    const char* shown;
    bool macro;
};

class Shown : public testing::TestWithParam<Row> { };

TEST_P(Shown, WithDefaultTexts)
{
    const Row& r = GetParam();
    std::string out;
    EXPECT_EQ(ExpandMacros(J(r.text), &out, kNow, Defaults()), r.macro) << r.text;
    EXPECT_EQ(cp932::ToUtf8Lossy(out), r.shown) << r.text;
    // With a null output the call only answers whether there is a macro, and the answer must be
    // the same.
    EXPECT_EQ(ExpandMacros(J(r.text), nullptr, kNow, Defaults()), r.macro) << r.text;
}

// Days are counted from the start of today and the fraction is dropped toward zero. June 5 at
// 18:00 is 4.75 days ahead and shows 4, May 31 at 18:00 is a quarter day back and shows today's
// text, and June 2 at 00:00 is already one day ahead although it is less than 15 hours away.
// "{2026/02/30}" is no real date, so it is taken as a format without codes and shows as written.
INSTANTIATE_TEST_SUITE_P(Texts, Shown,
    testing::Values(Row { "会議 {1997/06/05}", "会議 あと4日", true }, Row { "{1997/06/01}", "当日", true },
        Row { "{1997/05/30}", "2日経過", true }, Row { "{1997/06/05 18:00}", "あと4日", true },
        Row { "{1997/05/31 18:00}", "当日", true }, Row { "{1997/06/01 23:59}", "当日", true },
        Row { "{1997/06/02 00:00}", "あと1日", true }, Row { "{1996/06/01}", "365日経過", true },
        Row { "{%#m/%#d}", "6/1", true }, Row { "{%H:%M} ({%#m/%#d})", "09:05 (6/1)", true },
        Row { "{}", "{}", false }, Row { "a}b{c}", "a}b{c}", false }, Row { "x{", "x{", false },
        Row { "}{1997/06/05}", "}{1997/06/05}", false }, Row { "{}{1997/06/05}", "{}{1997/06/05}", false },
        Row { "no macro", "no macro", false }, Row { "", "", false },
        Row { "x{1997/06/05}y", "xあと4日y", true }, Row { "{abc}", "abc", true }, Row { "{%q}", "", true },
        Row { "[{%q}]", "[]", true }, Row { "{ 97/6/5 }", "あと4日", true },
        Row { "{2026/02/30}", "2026/02/30", true }, Row { "{%v}曜", "日曜", true },
        Row { "{平成%e年}", "平成9年", true },
        // Stops at the first pair that is not well formed; what follows stays.
        Row { "{%d}{x", "01{x", true }, Row { "{%d} } {%d}", "01 } {%d}", true },
        Row { "{%d}{}{%d}", "01{}{%d}", true },
        // The first "}" anywhere counts: after one replacement it stands before the "{".
        Row { "{%d}}{%d}", "01}{%d}", true },
        // Second bytes equal to "{", "}" or "@" are no braces.
        Row { "ボ{1997/06/05}", "ボあと4日", true }, Row { "マ{%#d}", "マ1", true },
        Row { "{マ}", "マ", true }, Row { "{ボマ}", "ボマ", true }, Row { "ボマ", "ボマ", false },
        Row { "{ボ}", "ボ", true }));

TEST(DateMacros, TemplatesWithoutOrWithSeveralAt)
{
    // A template without "@" is used as it stands, and of several only the first takes the number.
    // Today's template gets 0.
    MacroTexts t = Defaults();
    t.rest = J("まだ");
    EXPECT_EQ(Expand(J("{1997/06/05}{2000/01/01}"), t), "まだまだ");
    t.pass = J("@/@");
    EXPECT_EQ(Expand(J("{1997/05/30}"), t), "2/@");
    t.today = J("今日@");
    EXPECT_EQ(Expand(J("{1997/06/01}"), t), "今日0");
    // ァ's second byte is "@": the number goes to the real "@" after it.
    t.rest = J("ァ@日");
    EXPECT_EQ(Expand(J("{1997/06/05}"), t), "ァ4日");
}

TEST(DateMacros, TemplateHoldingAFormatMacroIsExpandedAgain)
{
    MacroTexts t = Defaults();
    // The first step gives "あと4日{%#m/%#d}!", and the braces that came from the template are then
    // expanded like typed ones.
    t.rest = J("あと@日{%#m/%#d}");
    std::string out;
    EXPECT_TRUE(ExpandMacros(J("{1997/06/05}!"), &out, kNow, t));
    EXPECT_EQ(cp932::ToUtf8Lossy(out), "あと4日6/1!");
}

TEST(DateMacros, SelfReferencingTemplateEnds)
{
    MacroTexts t = Defaults();
    // The replacement equals the macro it replaces, so the text never moves on to "{%d}". The call
    // still has to return and report a macro.
    t.today = J("{1997/06/01}");
    std::string out;
    EXPECT_TRUE(ExpandMacros(J("a{1997/06/01}b{%d}"), &out, kNow, t));
    EXPECT_EQ(cp932::ToUtf8Lossy(out), "a{1997/06/01}b{%d}");

    // A growing template stops after the cap, the rest left as it is.
    t.today = J("x{1997/06/01}");
    EXPECT_TRUE(ExpandMacros(J("{1997/06/01}"), &out, kNow, t));
    EXPECT_EQ(out, std::string(kMaxMacroReplacements, 'x') + "{1997/06/01}");
}

TEST(DateMacros, ReadsNowOnceAndUsesTheGivenTime)
{
    // At 21:30 the next midnight is two and a half hours away and still counts as one day.
    const COleDateTime evening(1997, 6, 1, 21, 30, 0);
    EXPECT_EQ(Expand(J("{%H:%M:%S} {1997/06/01 23:00}"), Defaults(), evening), "21:30:00 当日");
    EXPECT_EQ(Expand(J("{1997/06/02}"), Defaults(), evening), "あと1日");
}

TEST(DateMacros, DaysBeforeEighteenNinetyNine)
{
    // 1899-12-29 18:00 is stored as -1.75; today is 1899-12-29.
    const COleDateTime now(1899, 12, 29, 18, 0, 0);
    // Before December 30, 1899 the whole part counts days backward while the fraction still runs
    // forward from midnight: -1.75 is day -1 at 0.75, which is 18:00. Plain subtraction of such
    // values gives wrong day counts.
    ASSERT_EQ(now.m_dt, -1.75);
    EXPECT_EQ(Expand(J("{1899/12/28}"), Defaults(), now), "1日経過");
    EXPECT_EQ(Expand(J("{1899/12/29 18:00}"), Defaults(), now), "当日");
    // -2.75 is 1899-12-28 18:00, a quarter day before today's start (the raw doubles differ by 1.75).
    EXPECT_EQ(Expand(J("{1899/12/28 18:00}"), Defaults(), now), "当日");
    EXPECT_EQ(Expand(J("{1899/12/31}"), Defaults(), now), "あと2日");
    // Noon on December 30 is 0.5 and today starts at -1, so the difference of 1.5 days shows 1.
    EXPECT_EQ(Expand(J("{1899/12/30 12:00}"), Defaults(), now), "あと1日");
    EXPECT_EQ(Expand(J("{1800/01/01}"), Defaults(), COleDateTime(1997, 6, 1, 0, 0, 0)), "72104日経過");
}

TEST(DateMacros, ExtremeDatesGiveLargeCounts)
{
    // Today is day 35582 and December 31, 9999 is day 2958465, so 2922883 whole days remain. The
    // time 23:59:59 does not round this up.
    EXPECT_EQ(Expand(J("{9999/12/31 23:59:59}")), "あと2922883日");
    EXPECT_EQ(Expand(J("{0100/01/01}")), "693016日経過");
}

TEST(DateMacros, ClockWithoutACalendarValueShowsNothing)
{
    for (const COleDateTime& now : { COleDateTime(1e300), COleDateTime(35582.0, COleDateTime::invalid) }) {
        std::string out;
        // Both kinds of macro are replaced by nothing, which still counts as replacing, so the
        // result is true.
        EXPECT_TRUE(ExpandMacros(J("a{1997/06/01}b{%d}c"), &out, now, Defaults()));
        EXPECT_EQ(out, "abc");
    }
}

// Replacements that end in a lead byte join with the byte after the macro, and templates
// holding braces feed the next step: the one-pass expansion must match the rescanning one.
TEST(DateMacros, SameResultsAsRescanningTheWholeText)
{
    const std::vector<MacroTexts> templates = {
        Defaults(),
        { "\x83", "\x83{%d}", "}{" }, // a lone lead byte before "}" makes "マ"
        { "{1997/06/05}@", "{1997/06/01}", "{%d}}{" }, // self-referencing and stray braces
        { "a{", "{}", "@{1997/05/30}" },
    };
    // Lone lead bytes and single braces are drawn as separate pieces, so that characters and
    // macros also form across the joints: "\x83" followed by "}" makes マ and no longer closes
    // anything.
    const std::vector<std::string> pieces = { "{", "}", "{%d}", "{1997/06/05}", "{1997/06/01}",
        "{1997/05/30}", "\x83", "\x83{", "\x83}", "x", "%", "@", "{%#m/%#d}", "{}", "\x82\xa0" };
    // The fixed seed draws the same texts again in each run, so a failure can be repeated.
    std::mt19937 random(97);
    for (const MacroTexts& texts : templates) {
        for (int round = 0; round < 3000; ++round) {
            const std::string text = RandomText(random, pieces, 12);
            std::string fast;
            std::string slow;
            const bool fastFound = ExpandMacros(text, &fast, kNow, texts);
            ASSERT_EQ(fastFound, ExpandMacrosByRescanning(text, &slow, kNow, texts)) << text;
            ASSERT_EQ(fast, slow) << text;
            ASSERT_EQ(ExpandMacros(text, nullptr, kNow, texts), fastFound) << text;
        }
    }
}

TEST(DateMacros, WithAnExtentTheFrontOfTheWholeExpansion)
{
    // Replacements that grow, shrink, hold braces or blanks, and texts with long words and lines.
    const MacroTexts texts = { "{%d} @ {", J("当日"), "\r\n}x" };
    const std::vector<std::string> pieces = { "{%d}", "{%H:%M:%S} ", "{1997/06/05}", "{1997/06/01}",
        "{1997/05/30}", "{%Y}{", "}", " ", "\t", "\r\n", "\r", "\n", "word", std::string(30, 'w'),
        J("日本語"), J("　"), "\x83", "{}" };
    // Each bound holds the rows and then the characters in a row; zero rows is the smallest case.
    const std::vector<TextBound> bounds = { { 0, 1 }, { 1, 3 }, { 3, 8 }, { 10, 40 } };
    std::mt19937 random(1997);
    for (int round = 0; round < 4000; ++round) {
        const std::string text = RandomText(random, pieces, 40);
        std::string whole;
        const bool found = ExpandMacros(text, &whole, kNow, texts);
        for (const TextBound& bound : bounds) {
            // The expansion advances the extent as it writes, so each run needs a new one.
            VisibleExtent extent(bound);
            std::string front = "garbage";
            // Stopping early must not change the answer whether the text holds a macro.
            ASSERT_EQ(ExpandMacros(text, &front, kNow, texts, &extent), found) << text;
            ASSERT_EQ(front, whole.substr(0, VisibleExtent::ShownLength(whole, bound))) << text;
            // A scan of the whole result finds a position just when the bound is reached, and the
            // extent fed piece by piece must agree.
            ASSERT_EQ(extent.Reached(), VisibleExtent(bound).Scan(whole, 0) != cp932::npos) << text;
        }
    }
}

TEST(DateMacros, AnExtentStopsTheExpansionEarly)
{
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += "{%H:%M:%S} ";
    VisibleExtent extent({ 2, 20 });
    std::string front;
    ASSERT_TRUE(ExpandMacros(text, &front, kNow, Defaults(), &extent));
    // Two rows and two to spare at twenty characters a row: the sixty-first character is cut.
    std::string expected;
    // Seven whole times and the start of an eighth remain, so the cut may fall inside a
    // replacement.
    for (int i = 0; i < 7; ++i)
        expected += "09:05:00 ";
    EXPECT_EQ(front, expected + "09:05");
}

TEST(DateMacros, ValuesMadeOnceAreNotGivenForAnotherTimeOrOtherTexts)
{
    const MacroTexts other = { J("残り@日"), J("今日"), J("@日前") };
    const std::string text = "{%S} {1997/06/05} {%S}";
    const COleDateTime later(1997, 6, 1, 9, 5, 1);
    const COleDateTime nextDay(1997, 6, 2, 9, 5, 0);
    // The second round comes back to the first time and texts after others were used, so a value
    // kept from an earlier call would show. One step changes only the second, one only the
    // templates and one only the day.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Expand(text), "00 あと4日 00");
        EXPECT_EQ(Expand(text, Defaults(), later), "01 あと4日 01");
        EXPECT_EQ(Expand(text, other, later), "01 残り4日 01");
        EXPECT_EQ(Expand(text, other, nextDay), "00 残り3日 00");
        // Here the third template differs from the default in a text this date does not use, and
        // the count still has to be right.
        EXPECT_EQ(Expand(text, { J("あと@日"), J("当日"), J("@日経過x") }, nextDay), "00 あと3日 00");
    }
}

TEST(DateMacros, ManyMacrosInALongText)
{
    std::string text;
    for (int i = 0; i < 1500; ++i)
        text += std::string(100, 'a') + "{%d}";
    std::string out;
    // Each of the first 1000 macros becomes "01", which makes 102 bytes with its run of "a". The
    // first one left therefore stands at 1000 * 102 + 100.
    ASSERT_TRUE(ExpandMacros(text, &out, kNow, Defaults()));
    std::string slow;
    ExpandMacrosByRescanning(text, &slow, kNow, Defaults());
    EXPECT_EQ(out, slow);
    // The cap leaves the last 500 macros as they are.
    EXPECT_EQ(out.find("{%d}"), 1000 * 102u + 100);
}

} // namespace
