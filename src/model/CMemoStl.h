// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "Types.h"

class CArchiveReader;
class CArchiveWriter;

// A named preset of a note's looks plus a template text.
class CMemoStl {
public:
    static constexpr const char* kClassName = "CMemoStl";
    static constexpr std::uint16_t kSchema = 1;

    CSize m_size;
    std::int32_t m_frameStyle = 0;
    std::int32_t m_autoSize = 0;
    CPoint m_spacing;
    COLORREF m_textColor = 0;
    COLORREF m_backColor = 0;
    std::string m_title; // CP932
    std::string m_template; // CP932; the first "@" marks the caret
    LOGFONT m_logFont;

    // The built-in default style "ﾃﾞﾌｫﾙﾄ".
    static CMemoStl BuiltInDefault();

    void Serialize(CArchiveWriter& ar) const;
    bool Serialize(CArchiveReader& ar);
};
