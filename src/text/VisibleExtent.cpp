// SPDX-License-Identifier: GPL-3.0-or-later
#include "VisibleExtent.h"

#include <algorithm>

#include "Cp932.h"

VisibleExtent::VisibleExtent(TextBound bound)
    // Two rows to spare: a cut word may move up into the row before the one it was in.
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

std::size_t VisibleExtent::Scan(std::string_view text, std::size_t from)
{
    for (std::size_t i = from; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t length = cp932::CharLength(text, i);
        const bool afterCr = m_afterCr;
        m_afterCr = c == '\r';
        if (c == '\r' || c == '\n') {
            if (c == '\n' && afterCr) {
                ++i;
                continue;
            }
            if (m_rows + LineRows() >= m_enough)
                return Cut(i);
            m_rows += LineRows();
            m_lineCost = 0;
            m_wordLength = 0;
        } else if (c == ' ' || c == '\t') {
            if (m_rows + LineRows() >= m_enough)
                return Cut(i);
            m_wordLength = 0;
        } else if (c >= 0x20 && c != 0x7F && !(length == 2 && c == 0x81 && text[i + 1] == '\x40')) {
            // A word wider than a row overflows it and takes that one row.
            if (++m_wordLength <= m_perRow)
                ++m_lineCost;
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
