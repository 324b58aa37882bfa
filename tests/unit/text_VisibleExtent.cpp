// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "text/Cp932.h"
#include "text/VisibleExtent.h"

namespace {

// Checks how far into a CP932 text one has to read before nothing further can show in a box of
// given rows and columns. One table of cases serves both tests: the first scans each text whole
// and compares Scan, Reached and ShownLength, the second feeds it in two pieces. A VisibleExtent
// keeps its state between Scan calls, so each run needs a fresh one.
struct Case {
    const char* what;
    TextBound bound;
    std::string text; // CP932
    std::size_t cut; // npos: all of it can show
};

// Cuts are byte offsets, so three kanji make 6. A wrapped row is cut just past the character that
// overflows: with 4 columns, "aaaa bbbb cccc" overflows at the first b, offset 5, giving 6.
std::vector<Case> Cases()
{
    const std::string a = cp932::FromUtf8("あ"), space = cp932::FromUtf8("　");
    const std::string kanji = cp932::FromUtf8("漢字漢字漢字"), dashes = cp932::FromUtf8("ーーーーーー");
    return {
        { "fits", { 3, 10 }, "short\r\ntext", cp932::npos },
        { "empty", { 0, 1 }, "", cp932::npos },
        // Rows to see plus two: the third line of one visible row is not needed.
        { "lines", { 1, 10 }, "a\r\nb\r\nc\r\nd", 6 },
        { "lone LF and CR end lines", { 1, 10 }, "a\nb\rc\nd", 4 },
        { "empty lines take a row", { 1, 10 }, "\r\n\r\n\r\nx", 4 },
        { "CR LF is one line end", { 2, 5 }, "1\r\n2\r\n3\r\n4\r\n5\r\n6", 9 },
        { "a long line wraps into rows", { 0, 4 }, "aaaa bbbb cccc", 6 },
        { "a word longer than a row takes one row", { 0, 4 }, "xxxxxxxxxx yy zz", 12 },
        { "however long", { 0, 2 }, std::string(100, 'a'), cp932::npos },
        { "blanks, tabs, ideographic spaces, controls take no room", { 0, 2 },
            "a" + space + space + space + "\t\x01\x01\x01 b", cp932::npos },
        { "a blank before a closing mark does not end a word", { 0, 3 }, "xxxxx !!!!!", cp932::npos },
        { "after a blank a word starts", { 0, 3 }, "xxxxx yyyyy", 7 },
        { "two-byte characters count one each", { 0, 3 }, a + a + " " + a + a + " " + a, 9 },
        { "lines break between kanji", { 0, 2 }, kanji, 6 },
        { "not before a long vowel mark", { 0, 2 }, dashes, cp932::npos },
    };
}

TEST(VisibleExtent, CutsWhereNothingMoreCanShow)
{
    for (const Case& c : Cases()) {
        VisibleExtent extent(c.bound);
        EXPECT_EQ(extent.Scan(c.text, 0), c.cut) << c.what;
        EXPECT_EQ(extent.Reached(), c.cut != cp932::npos) << c.what;
        // ShownLength gives a length, not npos, so for a text that fits the minimum is its full
        // size.
        EXPECT_EQ(VisibleExtent::ShownLength(c.text, c.bound), std::min(c.cut, c.text.size())) << c.what;
    }
}

TEST(VisibleExtent, ReadingInPiecesCutsAtTheSamePlace)
{
    for (const Case& c : Cases()) {
        // Steps by whole characters, so a two-byte one is never split, though a CR LF pair or a
        // word can be. The added blank gives CharLength a character to measure when split reaches
        // the end of the text.
        for (std::size_t split = 0; split <= c.text.size(); split += cp932::CharLength(c.text + " ", split)) {
            VisibleExtent extent(c.bound);
            std::size_t cut = extent.Scan(std::string_view(c.text).substr(0, split), 0);
            if (cut == cp932::npos)
                cut = extent.Scan(c.text, split);
            // The second Scan gets the whole text and a start offset, so its cut counts from the
            // beginning of the text and compares directly with the table.
            EXPECT_EQ(cut, c.cut) << c.what << " split at " << split;
        }
    }
}

} // namespace
