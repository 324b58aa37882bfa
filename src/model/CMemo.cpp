// SPDX-License-Identifier: GPL-3.0-or-later
#include "CMemo.h"

#include <algorithm>

#include "CArchive.h"
#include "Settings.h"
#include "text/DateMacros.h"

// Copies a note's record, saves and loads it, and derives what is shown from its stored text. The
// text is kept with its macros unexpanded; GetDisplayText expands it on each call into a separate
// field that is neither copied nor saved. The two Serialize methods must list the same fields in
// the same order, because the stream holds no field names.
void CMemo::Copy(const CMemo& source)
{
    m_pos = source.m_pos;
    m_size = source.m_size;
    m_frameStyle = source.m_frameStyle;
    m_secret = source.m_secret;
    m_alarm = source.m_alarm;
    m_autoSize = source.m_autoSize;
    m_locked = source.m_locked;
    m_zOrder = source.m_zOrder;
    m_spacing = source.m_spacing;
    m_textColor = source.m_textColor;
    m_scheduled = source.m_scheduled;
    m_updated = source.m_updated;
    m_text = source.m_text;
    SetFont(source.GetLogFont());
    SetBackColor(source.GetBackColor());
}

void CMemo::SetBackColor(COLORREF color)
{
    m_backColor = color;
}

void CMemo::SetFont(const LOGFONT& font)
{
    m_logFont = font;
}

const std::string& CMemo::GetDisplayText()
{
    ExpandMacros(m_text, &m_displayText, COleDateTime::GetCurrentTime(), CurrentMacroTexts());
    return m_displayText;
}

// Passing nullptr asks only whether the text has a macro, without storing a result. Otherwise the
// schedule decides: a time equal to now still counts, while one already past or equal to
// g_neverDate does not.
bool CMemo::NeedsTimer() const
{
    const COleDateTime now = COleDateTime::GetCurrentTime();
    if (ExpandMacros(m_text, nullptr, now, CurrentMacroTexts()))
        return true;
    // A schedule without a valid value never fires; it stays in the record as it was read.
    return m_scheduled.IsValid() && now <= m_scheduled && m_scheduled < g_neverDate;
}

void CMemo::Serialize(CArchiveWriter& ar) const
{
    ar.WritePoint(m_pos);
    ar.WriteSize(m_size);
    ar.WriteInt(m_frameStyle);
    ar.WriteInt(m_secret);
    ar.WriteInt(m_alarm);
    ar.WriteInt(m_autoSize);
    ar.WriteInt(m_locked);
    ar.WriteInt(m_zOrder);
    ar.WritePoint(m_spacing);
    ar.WriteDword(m_textColor);
    ar.WriteDword(m_backColor);
    ar.WriteDateTime(m_scheduled);
    ar.WriteDateTime(m_updated);
    ar.WriteString(m_text);
    ar.WriteLogFont(m_logFont);
}

bool CMemo::Serialize(CArchiveReader& ar)
{
    // Background colour and font are read into locals and set only once everything has been read.
    // The other fields are filled directly, so after a failure the record may be partly
    // overwritten.
    COLORREF backColor = 0;
    LOGFONT font;
    const bool ok = ar.ReadPoint(m_pos) && ar.ReadSize(m_size) && ar.ReadInt(m_frameStyle)
        && ar.ReadInt(m_secret) && ar.ReadInt(m_alarm) && ar.ReadInt(m_autoSize) && ar.ReadInt(m_locked)
        && ar.ReadInt(m_zOrder) && ar.ReadPoint(m_spacing) && ar.ReadDword(m_textColor)
        && ar.ReadDword(backColor) && ar.ReadDateTime(m_scheduled) && ar.ReadDateTime(m_updated)
        && ar.ReadString(m_text) && ar.ReadLogFont(font);
    if (!ok)
        return false;
    SetFont(font);
    SetBackColor(backColor);
    return true;
}

CSize ClampMemoSize(CSize size, CSize largest)
{
    const auto side = [](std::int32_t value, std::int32_t most) {
        // The upper bound is raised to at least kMinMemoSize, because std::clamp requires ordered
        // bounds. With a largest side of 1920, 5000 becomes 1920 and 3 becomes 15; with a largest
        // side of 10, the result is 15.
        return std::clamp(value, kMinMemoSize, std::max(most, kMinMemoSize));
    };
    return { side(size.cx, largest.cx), side(size.cy, largest.cy) };
}
