// SPDX-License-Identifier: GPL-3.0-or-later
#include "VisibleExtent.h"

#include <algorithm>
#include <cstring>

#include "Cp932.h"

namespace {

// A kanji, or a kana other than the small ones: a line may always break between two of them.
bool BreaksAround(std::string_view text, std::size_t i, std::size_t length)
{
    if (length != 2)
        return false;
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const unsigned char trail = static_cast<unsigned char>(text[i + 1]);
    if ((lead >= 0x89 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEA) || (lead == 0x88 && trail >= 0x9F))
        return true;
    static constexpr unsigned char kSmallHiragana[] = { 0x9F, 0xA1, 0xA3, 0xA5, 0xA7, 0xC1, 0xE1, 0xE3, 0xE5, 0xEC };
    static constexpr unsigned char kSmallKatakana[] = { 0x40, 0x42, 0x44, 0x46, 0x48, 0x62, 0x83, 0x85, 0x87, 0x8E,
        0x95, 0x96 };
    if (lead == 0x82 && trail >= 0x9F && trail <= 0xF1)
        return std::find(std::begin(kSmallHiragana), std::end(kSmallHiragana), trail) == std::end(kSmallHiragana);
    if (lead == 0x83 && trail >= 0x40 && trail <= 0x96)
        return std::find(std::begin(kSmallKatakana), std::end(kSmallKatakana), trail) == std::end(kSmallKatakana);
    return false;
}

// No line breaks before these even after a blank, so a blank before them does not end a word.
bool HoldsToThePrevious(unsigned char c)
{
    return c != 0 && std::strchr(")]}!?,.:;/", c) != nullptr;
}

} // namespace

VisibleExtent::VisibleExtent(TextBound bound)
    : m_enough(std::max(0, bound.rows) + 2)
    , m_perRow(std::max(1, bound.perRow))
{
}

std::size_t VisibleExtent::Cut(std::size_t at)
{
    m_reached = true;
    return at;
}

int VisibleExtent::LineRows() const
{
    return std::max(1, (m_lineCost + m_perRow - 1) / m_perRow);
}

// A row holds at most perRow characters that take room, unless it holds a single word that
// does not fit; so a line takes at least its characters / perRow rows when each word counts
// no more than a row. Once that reaches the rows that fit and two more, nothing after can show:
// cutting there changes at most the word cut, which then starts no higher than the row after
// the last that fits and can move up no further than into that row.
std::size_t VisibleExtent::Scan(std::string_view text, std::size_t from)
{
    for (std::size_t i = from; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n' && m_afterCr) { // the rest of a CR LF
            m_afterCr = false;
            ++i;
            continue;
        }
        if (m_rows + LineRows() >= m_enough)
            return Cut(i);
        const std::size_t length = cp932::CharLength(text, i);
        m_afterCr = c == '\r';
        const bool afterBlank = m_afterBlank;
        m_afterBlank = false;
        const bool afterBreakable = m_afterBreakable;
        m_afterBreakable = BreaksAround(text, i, length);
        if (c == '\r' || c == '\n') {
            m_rows += LineRows();
            m_lineCost = 0;
            m_wordLength = 0;
        } else if (c == ' ' || c == '\t') {
            m_afterBlank = true;
        } else if (c >= 0x20 && c != 0x7F && !(length == 2 && c == 0x81 && text[i + 1] == '\x40')) {
            if ((afterBlank && !HoldsToThePrevious(c)) || (afterBreakable && m_afterBreakable))
                m_wordLength = 0;
            // A word wider than a row overflows it and takes that one row.
            if (++m_wordLength <= m_perRow)
                ++m_lineCost;
        } else if (afterBlank) {
            m_afterBlank = true; // controls and ideographic spaces between blanks and a word
        }
        i += length;
    }
    return cp932::npos;
}

std::size_t VisibleExtent::ShownLength(std::string_view text, TextBound bound)
{
    VisibleExtent extent(bound);
    const std::size_t cut = extent.Scan(text, 0);
    return cut == cp932::npos ? text.size() : cut;
}
