// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "text/TextFold.h"

namespace {

TEST(TextFold, FormsAJapaneseReaderTakesForTheSameFoldTogether)
{
    const struct {
        std::u32string a, b;
    } same[] = {
        { U"ｱ", U"ア" },
        { U"あ", U"ア" },
        { U"Ａ", U"a" },
        { U"A", U"a" },
        { U"ｶﾞ", U"ガ" },
        { U"が", U"ガ" },
        { U"か\u3099", U"ガ" }, // a combining mark after a hiragana base
        { U"ﾊﾟﾋﾞﾌﾍﾟﾎﾞ", U"パビフペボ" },
        { U"ﾁﾞﾂﾞﾃﾞﾄﾞ", U"ヂヅデド" },
        { U"ｳﾞ", U"ヴ" },
        { U"ｰ｢｣､｡･", U"ー「」、。・" },
        { U"ＦｕｓｅｎＰＡＤ　９７", U"fusenpad 97" },
        { U"ゝゞ", U"ヽヾ" },
    };
    for (const auto& c : same)
        EXPECT_EQ(FoldForSearch(c.a), FoldForSearch(c.b));
}

TEST(TextFold, DifferentLettersStayApart)
{
    const struct {
        std::u32string a, b;
    } apart[] = {
        { U"ｶ", U"ガ" }, // the voiced mark is a letter of its own
        { U"ﾊﾟ", U"バ" }, // semi-voiced is not voiced
        { U"ｯﾞ", U"ヅ" }, // the small ッ takes no mark
        { U"ﾁﾞ", U"ツ" },
        { U"ア", U"ァ" }, // small kana stay small
        { U"Ä", U"ä" }, // case is folded in ASCII only
        { U"漢", U"字" },
    };
    for (const auto& c : apart)
        EXPECT_NE(FoldForSearch(c.a), FoldForSearch(c.b));
}

TEST(TextFold, ContainsMatchesAcrossFormsAndKeepsAMarkWithoutBase)
{
    EXPECT_TRUE(ContainsFolded(U"今日はＭＥＥＴＩＮＧでｶﾞｲﾄﾞを読む", U"meeting"));
    EXPECT_TRUE(ContainsFolded(U"今日はＭＥＥＴＩＮＧでｶﾞｲﾄﾞを読む", U"がいど"));
    EXPECT_FALSE(ContainsFolded(U"ｶｲﾄﾞ", U"がいど"));
    EXPECT_TRUE(ContainsFolded(U"anything", U""));
    EXPECT_EQ(FoldForSearch(U"ﾞa"), U"\u3099a");
}

} // namespace
