// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "Types.h"
#include "text/COleDateTime.h"

class CArchiveReader;
class CArchiveWriter;

// The record of one note.
class CMemo {
public:
    static constexpr const char* kClassName = "CMemo";
    static constexpr std::uint16_t kSchema = 1;

    CMemo() = default;

    CPoint m_pos;
    CSize m_size;
    std::int32_t m_frameStyle = 0;
    std::int32_t m_secret = 0;
    std::int32_t m_alarm = 0;
    std::int32_t m_autoSize = 0;
    std::int32_t m_locked = 0;
    std::int32_t m_zOrder = 0; // 0 normal, 1 always on top, 2 desktop layer
    CPoint m_spacing;
    COLORREF m_textColor = 0;
    COleDateTime m_scheduled;
    COleDateTime m_updated;
    std::string m_text; // CP932, lines end in CR LF
    std::string m_displayText; // m_text with its macros expanded

    // Copies every field but the display text, in the record's own order.
    void Copy(const CMemo& source);

    // The only ways to change the background colour and the font.
    void SetBackColor(COLORREF color);
    void SetFont(const LOGFONT& font);
    COLORREF GetBackColor() const { return m_backColor; }
    const LOGFONT& GetLogFont() const { return m_logFont; }

    // m_text expanded at the current local time; also stored in m_displayText.
    const std::string& GetDisplayText();
    // A macro in the text, or a valid schedule from now on before g_neverDate.
    bool NeedsTimer() const;

    // The stored fields in file order; reading fails on the first field that cannot be read.
    void Serialize(CArchiveWriter& ar) const;
    bool Serialize(CArchiveReader& ar);

private:
    COLORREF m_backColor = 0;
    LOGFONT m_logFont;
};

// Smallest side of a note window.
inline constexpr int kMinMemoSize = 15;

// A size the program computes or copies from a style, made one a note window can take: each
// side between kMinMemoSize and the side of largest (the virtual screen).
CSize ClampMemoSize(CSize size, CSize largest);
