// SPDX-License-Identifier: GPL-3.0-or-later
#include "CMemoStl.h"

#include <cstring>

#include "CArchive.h"

// Builds the default style and saves or loads any style as a fixed sequence of fields. Both
// Serialize methods must keep the same order, as the stream does not name its fields.
CMemoStl CMemoStl::BuiltInDefault()
{
    // "ﾃﾞﾌｫﾙﾄ" and "ＭＳ Ｐゴシック" in CP932.
    static constexpr char kTitle[] = "\xC3\xDE\xCC\xAB\xD9\xC4";
    static constexpr char kFace[] = "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";

    CMemoStl style;
    style.m_size = { 1, 1 };
    style.m_frameStyle = 0;
    style.m_autoSize = 1;
    style.m_spacing = { 1, 1 };
    style.m_textColor = RGB(0, 0, 0);
    style.m_backColor = RGB(128, 128, 128);
    style.m_title = kTitle;
    style.m_template.clear();
    style.m_logFont = LOGFONT {};
    // A negative height asks for a character height of 15 instead of a cell height, as in Windows
    // fonts.
    style.m_logFont.lfHeight = -15;
    style.m_logFont.lfCharSet = SHIFTJIS_CHARSET;
    // The size includes the terminating zero: 16 bytes, which fit the 32-byte face name.
    std::memcpy(style.m_logFont.lfFaceName, kFace, sizeof kFace);
    return style;
}

void CMemoStl::Serialize(CArchiveWriter& ar) const
{
    ar.WriteSize(m_size);
    ar.WriteInt(m_frameStyle);
    ar.WriteInt(m_autoSize);
    ar.WritePoint(m_spacing);
    ar.WriteDword(m_textColor);
    ar.WriteDword(m_backColor);
    ar.WriteString(m_title);
    ar.WriteString(m_template);
    ar.WriteLogFont(m_logFont);
}

bool CMemoStl::Serialize(CArchiveReader& ar)
{
    // Reading stops at the first failure, and the fields read before it keep their new values.
    return ar.ReadSize(m_size) && ar.ReadInt(m_frameStyle) && ar.ReadInt(m_autoSize)
        && ar.ReadPoint(m_spacing) && ar.ReadDword(m_textColor) && ar.ReadDword(m_backColor)
        && ar.ReadString(m_title) && ar.ReadString(m_template) && ar.ReadLogFont(m_logFont);
}
