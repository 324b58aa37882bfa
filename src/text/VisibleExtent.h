// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

// How much of a text a window can show, in the terms of its font: rows that can be seen at
// the smallest line height and characters a row can hold at the narrowest advance.
struct TextBound {
    int rows = 0;
    int perRow = 0;
    bool operator==(const TextBound&) const = default;
};

// Finds, on a CP932 text read from the front (possibly in pieces as it grows), the first place
// after which nothing can show in a window of the bound with word wrap: where the text so far
// takes at least two more rows than fit, each row counted at most its full share of characters.
// Blanks, tabs, ideographic spaces and control characters count as nothing (they may hang past
// the edge); a word longer than a row counts as one row. Words end at blanks and between two
// kanji or kana, where a line can always break.
class VisibleExtent {
public:
    explicit VisibleExtent(TextBound bound);

    // Reads text[from..] (from is where the last call stopped, or 0) and returns the place to
    // cut at, or npos when all of it can still show. The text must start on a character.
    std::size_t Scan(std::string_view text, std::size_t from);
    // Of a whole text, the length that can show.
    static std::size_t ShownLength(std::string_view text, TextBound bound);
    bool Reached() const { return m_reached; } // a cut was found

private:
    int LineRows() const;
    std::size_t Cut(std::size_t at);
    int m_enough; // rows that make the rest unseen
    int m_perRow;
    int m_rows = 0; // whole rows of the lines read
    int m_lineCost = 0; // characters of the current line that take room
    int m_wordLength = 0;
    bool m_afterCr = false;
    bool m_afterBlank = false;
    bool m_afterBreakable = false;
    bool m_reached = false;
};
