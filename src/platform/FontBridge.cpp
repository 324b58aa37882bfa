// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontBridge.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "Codec.h"
#include "text/Cp932.h"

namespace {

// Converts between the stored LOGFONT and QFont in both directions. The face passes through the
// codec and is cut to fit its field on the way back. Heights come back as negative pixel sizes, so
// a positive cell height does not survive a round trip.
constexpr std::uint8_t DEFAULT_CHARSET = 1;

std::string FaceBytes(const LOGFONT& lf)
{
    // A face that fills all 32 bytes has no NUL; the whole field is then taken.
    const char* end = static_cast<const char*>(std::memchr(lf.lfFaceName, 0, sizeof lf.lfFaceName));
    return std::string(lf.lfFaceName, end ? end : lf.lfFaceName + sizeof lf.lfFaceName);
}

// At most 31 bytes, never cutting a two-byte character.
std::string FitFace(const std::string& face)
{
    std::size_t n = 0;
    while (n < face.size()) {
        const std::size_t len = cp932::CharLength(face, n);
        // The limit leaves room for the NUL: with 30 bytes taken, a two-byte character is left out
        // whole.
        if (n + len > 31)
            break;
        n += len;
    }
    return face.substr(0, n);
}

bool IsJapaneseFace(const QString& family, const std::string& face)
{
    if (std::any_of(face.begin(), face.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return true;
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese);
}

} // namespace

QString FaceName(const LOGFONT& lf)
{
    return FromCp932(FaceBytes(lf));
}

QFont FontFromLogFont(const LOGFONT& lf)
{
    QFont font;
    const QString face = FaceName(lf);
    if (!face.isEmpty())
        font.setFamily(face);
    if (lf.lfHeight < 0) {
        // Widened to 64 bits before negating, as the lowest 32-bit value has no positive
        // counterpart.
        font.setPixelSize(std::min(-static_cast<std::int64_t>(lf.lfHeight), std::int64_t { 4096 }));
    } else if (lf.lfHeight > 0) {
        // The cell height includes the internal leading; scale the character size to fit it.
        const int cell = std::min(lf.lfHeight, 4096);
        font.setPixelSize(cell);
        const int measured = QFontMetrics(font).height();
        // A cell of 20 that measures 25 gives 20 * 20 / 25 = 16 pixels.
        if (measured > cell)
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(double(cell) * cell / measured))));
    }
    const int weight = lf.lfWeight <= 0 ? QFont::Normal : std::clamp(lf.lfWeight, 1, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    return font;
}

LOGFONT LogFontFromFont(const QFont& font)
{
    LOGFONT lf;
    // pixelSize() is -1 for a font set in points; QFontInfo then gives the resolved size.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    lf.lfHeight = -std::max(1, pixels);
    lf.lfWeight = std::clamp(static_cast<int>(font.weight()), 1, 1000);
    lf.lfItalic = font.italic() ? 1 : 0;
    lf.lfUnderline = font.underline() ? 1 : 0;
    lf.lfStrikeOut = font.strikeOut() ? 1 : 0;
    const std::string face = FitFace(ToCp932(font.family()));
    // The field starts zeroed and the face has at most 31 bytes, so a NUL follows it.
    std::memcpy(lf.lfFaceName, face.data(), face.size());
    lf.lfCharSet = IsJapaneseFace(font.family(), face) ? SHIFTJIS_CHARSET : DEFAULT_CHARSET;
    return lf;
}
