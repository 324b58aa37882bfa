// SPDX-License-Identifier: GPL-3.0-or-later
#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <map>

#include "memo/MemoPainting.h"
#include "memo_fixture.h"
#include "platform/SystemColors.h"

namespace {

// Compares the pixels that DrawMemoFrame and a note window paint with hand-drawn pictures and with
// a second, independent calculation. Paint draws a frame on an image filled with magenta, so
// pixels the frame leaves alone stand out. The small cases go through ExpectPicture, while the
// sweeps over the styles ask Expected, which reads a table of rings and a colour legend. Both
// depend on the palette that the fixture installs before each test and takes back afterwards.
const QColor kUntouched(255, 0, 255);

// A palette whose 3D colours are all different, so every ring shows which colour it took.
class MemoFramePainting : public MemoWndTest {
protected:
    void SetUp() override
    {
        MemoWndTest::SetUp();
        // The palette belongs to the whole application, so the old one is kept for TearDown;
        // without that the test colours would reach later tests.
        m_saved = QGuiApplication::palette();
        QPalette pal = m_saved;
        pal.setColor(QPalette::Light, QColor(250, 250, 250)); // button highlight
        pal.setColor(QPalette::Midlight, QColor(220, 220, 220)); // 3D light
        pal.setColor(QPalette::Dark, QColor(130, 130, 130)); // button shadow
        pal.setColor(QPalette::Shadow, QColor(20, 20, 20)); // dark shadow
        QGuiApplication::setPalette(pal);
    }
    void TearDown() override
    {
        QGuiApplication::setPalette(m_saved);
        MemoWndTest::TearDown();
    }
    QPalette m_saved;
};

// RGB32 stores no alpha, so pixelColor gives opaque colours that compare equal to the plain QColor
// values in the tests.
QImage Paint(int w, int h, int style, COLORREF back)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kUntouched);
    QPainter p(&img);
    DrawMemoFrame(p, QRect(0, 0, w, h), style, back);
    return img;
}

// Compares every pixel with a picture; '.' = not painted.
void ExpectPicture(
    const QImage& img, const std::vector<const char*>& rows, const std::map<char, QColor>& legend)
{
    // A failed ASSERT leaves only this helper, not the test that called it, so a caller with
    // several pictures still goes on to the next one.
    ASSERT_EQ(img.height(), int(rows.size()));
    for (int y = 0; y < img.height(); ++y) {
        // Checked before the row is indexed, so a row that is too short fails here and is not read
        // past its end.
        ASSERT_EQ(img.width(), int(strlen(rows[y])));
        for (int x = 0; x < img.width(); ++x) {
            const char c = rows[y][x];
            // at() throws for a letter the legend lacks, so a mistyped picture cannot pass by
            // matching a default colour.
            const QColor want = c == '.' ? kUntouched : legend.at(c);
            EXPECT_EQ(img.pixelColor(x, y), want) << "pixel " << x << "," << y << " '" << c << "'";
        }
    }
}

} // namespace

TEST(MemoShade, LighterAndDarkerClampPerChannel)
{
    // The step is 100 per channel, held within 0 to 255: 255 - 100 = 155, and 0 + 100 = 100.
    EXPECT_EQ(ShadeColor(RGB(255, 255, 255), true), RGB(255, 255, 255));
    EXPECT_EQ(ShadeColor(RGB(255, 255, 255), false), RGB(155, 155, 155));
    EXPECT_EQ(ShadeColor(RGB(0, 0, 0), true), RGB(100, 100, 100));
    EXPECT_EQ(ShadeColor(RGB(0, 0, 0), false), RGB(0, 0, 0));
    // The set high byte must not reach the result. The channels give 10 + 100 = 110, 160 + 100 =
    // 260 held at 255, and 120 + 100 = 220.
    EXPECT_EQ(ShadeColor(RGB(10, 160, 120) | 0xFF000000u, true), RGB(110, 255, 220));
    EXPECT_EQ(ShadeColor(RGB(10, 160, 120), false), RGB(0, 60, 20));
}

// White and black are both needed. On white the lighter edge is clamped and equals the note
// colour, on black the darker edge does, so each run shows a difference the other hides.
TEST_F(MemoFramePainting, BevelInTheNoteColour)
{
    // Two rings take 4 pixels from each dimension, so 6 x 5 leaves a hole of 2 x 1. The top right
    // and bottom left pixels belong to the darker edge.
    const std::vector<const char*> bevel = {
        "LLLLLK",
        "LCCCCK",
        "LC..CK",
        "LCCCCK",
        "KKKKKK",
    };
    ExpectPicture(Paint(6, 5, 5, RGB(255, 255, 255)), bevel,
        { { 'L', QColor(255, 255, 255) }, { 'K', QColor(155, 155, 155) }, { 'C', QColor(255, 255, 255) } });
    ExpectPicture(Paint(6, 5, 5, RGB(0, 0, 0)), bevel,
        { { 'L', QColor(100, 100, 100) }, { 'K', QColor(0, 0, 0) }, { 'C', QColor(0, 0, 0) } });
}

// The 3D colours must come from the palette; of the two styles here only style 3 also uses the
// note colour, for the C in its inner ring. Five rings in 12 x 11 again leave a 2 x 1 hole.
TEST_F(MemoFramePainting, SystemColourRings)
{
    const QColor HI(250, 250, 250), LT(220, 220, 220), SH(130, 130, 130), DK(20, 20, 20), C(10, 20, 30);
    // Style 3: (HI, DK) then (C, SH).
    ExpectPicture(Paint(6, 5, 3, RGB(10, 20, 30)),
        {
            "HHHHHD",
            "HCCCSD",
            "HC..SD",
            "HSSSSD",
            "DDDDDD",
        },
        { { 'H', HI }, { 'D', DK }, { 'S', SH }, { 'C', C } });
    // Style 0: five rings (LT,DK) (HI,SH) (LT,LT) (SH,HI) (DK,LT).
    ExpectPicture(Paint(12, 11, 0, RGB(10, 20, 30)),
        {
            "lllllllllllD",
            "lhhhhhhhhhSD",
            "lhllllllllSD",
            "lhlSSSSShlSD",
            "lhlSDDDlhlSD",
            "lhlSD..lhlSD",
            "lhlSllllhlSD",
            "lhlhhhhhhlSD",
            "lhllllllllSD",
            "lSSSSSSSSSSD",
            "DDDDDDDDDDDD",
        },
        { { 'h', HI }, { 'l', LT }, { 'S', SH }, { 'D', DK } });
}

// At 12 x 12 the corner squares leave gaps 2 pixels wide, the only places where the outermost ring
// shows. The squares also cover the four corner pixels of the 4 x 4 hole inside the rings.
TEST_F(MemoFramePainting, DesktopOutlineWithCornerSquares)
{
    // Rings D, a, b, a from outside in; corner squares filled with b and outlined with a.
    const std::vector<const char*> picture = {
        "aaaaaDDaaaaa",
        "abbbaaaabbba",
        "abbbabbabbba",
        "abbbaaaabbba",
        "aaaaa..aaaaa",
        "Daba....abaD",
        "Daba....abaD",
        "aaaaa..aaaaa",
        "abbbaaaabbba",
        "abbbabbabbba",
        "abbbaaaabbba",
        "aaaaaDDaaaaa",
    };
    const QColor teal(0, 128, 128), DK(20, 20, 20);
    const COLORREF c = RGB(0, 128, 255);
    const QColor L(100, 228, 255), K(0, 28, 155), I(255, 127, 0);
    struct {
        int style;
        QColor a, b;
    } cases[] = { { 13, K, L }, { 14, L, K }, { 15, DK, I } };
    for (const auto& k : cases) {
        // ExpectPicture reports only the pixel and its letter, so the trace adds which style
        // failed.
        SCOPED_TRACE(k.style);
        ExpectPicture(Paint(12, 12, k.style, c), picture, { { 'D', teal }, { 'a', k.a }, { 'b', k.b } });
    }
}

// Every style, pixel for pixel. The expected picture is worked out per pixel: its ring is its
// distance to the nearest edge; the right and bottom edges of a ring take the second colour;
// styles 13..15 then put 5 x 5 squares in the corners, filled and outlined.
namespace {

struct StyleRings {
    int style;
    // The first symbol of a pair is for the left and top edges, the second for the right and
    // bottom. "LKCC" is a ring of L and K around a plain ring of C.
    const char* rings; // pairs of symbols from outside in
    char cornerFill, cornerLine; // 0: no corner squares
};

const StyleRings kStyles[] = {
    { 0, "lDhSllShDl", 0, 0 },
    { 1, "hSllSh", 0, 0 },
    { 2, "lDhSllll", 0, 0 },
    { 3, "hDCS", 0, 0 },
    { 4, "lD", 0, 0 },
    { 5, "LKCC", 0, 0 },
    { 6, "ShDl", 0, 0 },
    { 7, "Dl", 0, 0 },
    { 8, "KL", 0, 0 },
    { 9, "ShhS", 0, 0 },
    { 10, "DD", 0, 0 },
    { 11, "", 0, 0 },
    { 12, "DDSSll", 0, 0 },
    { 13, "TTKKLLKK", 'L', 'K' },
    { 14, "TTLLKKLL", 'K', 'L' },
    { 15, "TTDDIIDD", 'I', 'D' },
};

// For style 5 at 13 x 12, pixel (12, 0) has distance 0 and lies on the right edge, so it takes the
// second symbol of the first pair, K.
QColor Expected(const StyleRings& s, int x, int y, int w, int h, const std::map<char, QColor>& legend)
{
    if (s.cornerFill) {
        // cx and cy are the origin of the corner square, or -1 between the squares. With a width
        // of 13, x from 0 to 4 gives 0, 5 to 7 gives -1, and 8 to 12 gives 8.
        const int cx = x < 5 ? 0 : x >= w - 5 ? w - 5 : -1;
        const int cy = y < 5 ? 0 : y >= h - 5 ? h - 5 : -1;
        if (cx >= 0 && cy >= 0) {
            const bool outline = x == cx || x == cx + 4 || y == cy || y == cy + 4;
            return legend.at(outline ? s.cornerLine : s.cornerFill);
        }
    }
    const int d = std::min({ x, y, w - 1 - x, h - 1 - y });
    const int n = int(strlen(s.rings)) / 2;
    // Inside the last ring nothing is painted. Style 11 has no rings, so n is 0 and every pixel
    // ends here.
    if (d >= n)
        return kUntouched;
    const bool second = x == w - 1 - d || y == h - 1 - d;
    return legend.at(s.rings[2 * d + (second ? 1 : 0)]);
}

// The palette of the fixture and the colours derived from red 0, green 128, blue 255.
std::map<char, QColor> Legend()
{
    // The first four must stay equal to the colours SetUp puts in the palette. No entry may be
    // magenta, since the window test takes that colour to mean "no ring here".
    return {
        { 'h', QColor(250, 250, 250) }, // HI
        { 'l', QColor(220, 220, 220) }, // LT
        { 'S', QColor(130, 130, 130) }, // SH
        { 'D', QColor(20, 20, 20) }, // DK
        { 'T', QColor(0, 128, 128) }, // desktop
        { 'C', QColor(0, 128, 255) },
        { 'L', QColor(100, 228, 255) },
        { 'K', QColor(0, 28, 155) },
        { 'I', QColor(255, 127, 0) },
    };
}

} // namespace

TEST_F(MemoFramePainting, EveryStylePixelForPixel)
{
    const COLORREF c = RGB(0, 128, 255);
    const std::map<char, QColor> legend = Legend();
    // In 10 x 10 five rings leave no hole and the corner squares touch; the other two sizes leave
    // both a hole and gaps, with unequal sides.
    for (const QSize size : { QSize(13, 12), QSize(10, 10), QSize(24, 17) }) {
        for (const StyleRings& s : kStyles) {
            const QImage img = Paint(size.width(), size.height(), s.style, c);
            int wrong = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixelColor(x, y) != Expected(s, x, y, img.width(), img.height(), legend)) {
                        // Every wrong pixel is counted but only the first three are reported, so a
                        // broken style does not flood the log.
                        if (++wrong <= 3)
                            ADD_FAILURE() << "style " << s.style << " " << size.width() << "x"
                                          << size.height() << " pixel " << x << "," << y;
                    }
            EXPECT_EQ(wrong, 0) << "style " << s.style;
        }
    }
}

// On the window itself the rings fill the band outside the client area exactly.
TEST_F(MemoFramePainting, WindowBandHoldsTheRingsOfEveryStyle)
{
    const COLORREF c = RGB(0, 128, 255);
    const std::map<char, QColor> legend = Legend();
    CMemo rec = Record(10, 10, 40, 30);
    rec.SetBackColor(c);
    CMemoWnd* w = Make(rec);
    for (const StyleRings& s : kStyles) {
        // One window goes through all the styles, so a ring left over from the style before would
        // show as a wrong pixel.
        w->m_memo.m_frameStyle = s.style;
        w->RefreshLooks();
        const QImage img = w->grab().toImage();
        ASSERT_EQ(img.size(), QSize(40, 30));
        int wrong = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                QColor want = Expected(s, x, y, 40, 30, legend);
                if (want == kUntouched)
                    want = legend.at('C'); // the band's fill and the client background
                if (img.pixelColor(x, y) != want && ++wrong <= 3)
                    ADD_FAILURE() << "style " << s.style << " pixel " << x << "," << y;
            }
        EXPECT_EQ(wrong, 0) << "style " << s.style;
    }
}

TEST_F(MemoFramePainting, NoFrameStylesPaintNothing)
{
    // 11 is a style without rings; the others lie outside 0 to 15 and must be ignored in the same
    // way.
    for (int style : { 11, 16, -1, 1000 }) {
        const QImage img = Paint(8, 8, style, RGB(1, 2, 3));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(img.pixelColor(x, y), kUntouched) << style;
    }
}

TEST_F(MemoFramePainting, WindowPaintsBandAndBackground)
{
    CMemo rec = Record(10, 10, 40, 30);
    rec.m_frameStyle = 11;
    rec.SetBackColor(RGB(200, 100, 50));
    CMemoWnd* w = Make(rec);
    QImage img = w->grab().toImage();
    ASSERT_EQ(img.size(), QSize(40, 30));
    // Both outer corners, points near the edges and the middle: without rings the band has to take
    // the same colour as the client area.
    for (const QPoint p : { QPoint(0, 0), QPoint(39, 29), QPoint(4, 15), QPoint(20, 15), QPoint(35, 2) })
        EXPECT_EQ(img.pixelColor(p), QColor(200, 100, 50)) << p.x() << "," << p.y();

    // A new frame style and colour show after RefreshLooks.
    w->m_memo.m_frameStyle = 5;
    w->m_memo.SetBackColor(RGB(0, 0, 0));
    w->RefreshLooks();
    img = w->grab().toImage();
    // On black only the lighter edge, 0 + 100, differs from the background, so this pixel is the
    // one that proves the frame was drawn.
    EXPECT_EQ(img.pixelColor(0, 0), QColor(100, 100, 100));
    EXPECT_EQ(img.pixelColor(39, 0), QColor(0, 0, 0));
    EXPECT_EQ(img.pixelColor(20, 15), QColor(0, 0, 0));
}

TEST_F(MemoFramePainting, TheImageBehindAShownNoteGoesOnceItIsPaintedAndComesBackForAPaint)
{
    CMemoWnd* w = Make(Record(10, 10, 120, 80));
    ASSERT_TRUE(w->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // The image shrinks some time after the paint, so the check is repeated while events are
    // processed.
    QTRY_COMPARE(w->backingStore()->size(), QSize(1, 1));
    w->repaint();
    // repaint() paints before it returns, so the full size can be checked directly, before the
    // event loop gets a chance to shrink the image again.
    EXPECT_EQ(w->backingStore()->size(), QSize(120, 80));
    QTRY_COMPARE(w->backingStore()->size(), QSize(1, 1));
}
