// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemColors.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cstdlib>

// Answers classic desktop colour indices from the current Qt palette and converts between COLORREF
// and QColor. GetSysColor passes each palette entry through ToColorRef, while MarkColor builds on
// InverseColor and turns to black or white for mid tones. Nothing is cached, so a changed palette
// shows at the next call.
COLORREF GetSysColor(int index)
{
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
    case COLOR_BACKGROUND:
        return RGB(0, 128, 128);
    case COLOR_WINDOW:
        return ToColorRef(pal.color(QPalette::Base));
    case COLOR_WINDOWTEXT:
        return ToColorRef(pal.color(QPalette::Text));
    case COLOR_HIGHLIGHT:
        return ToColorRef(pal.color(QPalette::Highlight));
    case COLOR_HIGHLIGHTTEXT:
        return ToColorRef(pal.color(QPalette::HighlightedText));
    case COLOR_3DFACE:
        return ToColorRef(pal.color(QPalette::Button));
    case COLOR_3DSHADOW:
        return ToColorRef(pal.color(QPalette::Dark));
    case COLOR_3DHILIGHT:
        return ToColorRef(pal.color(QPalette::Light));
    case COLOR_3DDKSHADOW:
        return ToColorRef(pal.color(QPalette::Shadow));
    case COLOR_3DLIGHT:
        return ToColorRef(pal.color(QPalette::Midlight));
    default:
        return 0;
    }
}

QColor ToQColor(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// Alpha is lost here: a translucent colour comes back from ToQColor as an opaque one.
COLORREF ToColorRef(const QColor& color)
{
    return RGB(color.red(), color.green(), color.blue());
}

COLORREF InverseColor(COLORREF color)
{
    return RGB(255 - GetRValue(color), 255 - GetGValue(color), 255 - GetBValue(color));
}

COLORREF MarkColor(COLORREF color)
{
    const int r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
    // The inverse differs from the colour by |2v - 255| in each channel.
    const int spread = std::max({ std::abs(2 * r - 255), std::abs(2 * g - 255), std::abs(2 * b - 255) });
    // One channel far from the middle is enough. Grey 150 has a spread of 45 and goes on to the
    // luma test; (128, 128, 200) reaches 145 through blue alone and is inverted.
    if (spread >= 64)
        return InverseColor(color);
    // The weights add up to 1000, so luma stays within 0 to 255.
    const int luma = (299 * r + 587 * g + 114 * b) / 1000;
    return luma >= 128 ? RGB(0, 0, 0) : RGB(255, 255, 255);
}
