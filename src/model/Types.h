// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Windows-era value types kept as the files store them.

using COLORREF = std::uint32_t; // 0x00BBGGRR

constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(COLORREF c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

struct CPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const CPoint&) const = default;
};

struct CSize {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
    bool operator==(const CSize&) const = default;
};

// The 60-byte font description, byte for byte as stored.
struct LOGFONT {
    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    char lfFaceName[32] = {}; // CP932, NUL-terminated; bytes after the NUL are kept
    bool operator==(const LOGFONT&) const = default;
};
static_assert(sizeof(LOGFONT) == 60, "LOGFONT must stay 60 bytes");

constexpr std::uint8_t SHIFTJIS_CHARSET = 128;
