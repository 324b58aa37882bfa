// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFontMetrics>
#include <cstring>
#include <gtest/gtest.h>

#include "platform/FontBridge.h"
#include "text/Cp932.h"

namespace {

// Puts the name into the record as CP932 bytes. At most one byte less than the field is copied,
// and memcpy adds no terminator, so the rest of the field has to start out as zero.
LOGFONT Face(const char* utf8)
{
    LOGFONT lf;
    const std::string face = cp932::FromUtf8(utf8);
    std::memcpy(lf.lfFaceName, face.data(), std::min(face.size(), sizeof lf.lfFaceName - 1));
    return lf;
}

} // namespace

TEST(MemoFontBridge, LogFontRoundTrip)
{
    LOGFONT lf = Face("ＭＳ Ｐゴシック");
    // A negative height is the character height: -16 becomes a pixel size of 16 and comes back as
    // -16.
    lf.lfHeight = -16;
    lf.lfWeight = 700;
    lf.lfItalic = 1;
    lf.lfUnderline = 1;
    lf.lfStrikeOut = 1;
    const QFont font = FontFromLogFont(lf);
    EXPECT_EQ(font.family(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.italic() && font.underline() && font.strikeOut());

    const LOGFONT back = LogFontFromFont(font);
    EXPECT_EQ(back.lfHeight, -16);
    EXPECT_EQ(back.lfWeight, 700);
    EXPECT_EQ(back.lfItalic, 1);
    EXPECT_EQ(back.lfUnderline, 1);
    EXPECT_EQ(back.lfStrikeOut, 1);
    EXPECT_STREQ(back.lfFaceName, lf.lfFaceName);
    // QFont has no charset to carry over, so the way back has to supply one: this Japanese face
    // gives SHIFTJIS_CHARSET, the Latin one below gives 1.
    EXPECT_EQ(back.lfCharSet, SHIFTJIS_CHARSET);

    LOGFONT plain = Face("NoSuchLatinFace");
    plain.lfHeight = -12;
    const LOGFONT latin = LogFontFromFont(FontFromLogFont(plain));
    EXPECT_EQ(latin.lfCharSet, 1);
    EXPECT_EQ(latin.lfWeight, 400); // 0 is the normal weight
    EXPECT_EQ(latin.lfItalic, 0);
}

TEST(MemoFontBridge, PositiveHeightIsTheCellHeight)
{
    LOGFONT lf = Face("DejaVu Sans");
    lf.lfHeight = 20;
    const QFont font = FontFromLogFont(lf);
    const int cell = QFontMetrics(font).height();
    EXPECT_LE(cell, 20);
    EXPECT_GE(cell, 17);
    EXPECT_LT(font.pixelSize(), 20);
}

TEST(MemoFontBridge, LongFaceNamesAreCutOnACharacterBoundary)
{
    QFont font;
    font.setFamily(QStringLiteral("あいうえおかきくけこさしすせそたちつてと")); // 40 bytes in CP932
    font.setPixelSize(10);
    const LOGFONT lf = LogFontFromFont(font);
    // Of the field's 32 bytes one is for the terminator. The 31 left would split the sixteenth
    // two-byte character, so 15 characters or 30 bytes remain.
    EXPECT_EQ(std::strlen(lf.lfFaceName), 30u);
    EXPECT_EQ(cp932::ToUtf8Lossy(lf.lfFaceName), "あいうえおかきくけこさしすせそ");
}
