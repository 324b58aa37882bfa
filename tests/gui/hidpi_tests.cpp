// SPDX-License-Identifier: GPL-3.0-or-later
// Run with QT_SCALE_FACTOR set (see hidpi.cmake): the pictures are drawn at the screen's ratio.
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <cstdlib>

#include "edit_fixture.h"
#include "memo/CMemoWnd.h"
#include "resource.h"

namespace {

qreal ScaleFactor()
{
    const char* env = std::getenv("QT_SCALE_FACTOR");
    return env ? std::atof(env) : 1.0;
}

QSet<QRgb> Colours(const QPixmap& pm)
{
    const QImage image = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

using HiDpiTest = EditTest;

TEST_F(HiDpiTest, ToolbarIconsAreDrawnAtTheWindowsPixelRatio)
{
    CEditFrame* f = Open(Record());
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    const qreal ratio = f->devicePixelRatioF();
    ASSERT_EQ(ratio, ScaleFactor());
    int icons = 0, finer = 0;
    for (QToolBar* bar : { static_cast<QToolBar*>(f->m_wndToolBar), f->m_wndEditBar }) {
        for (QAction* a : bar->actions()) {
            if (a->isSeparator() || a->icon().isNull())
                continue;
            const QPixmap pm = a->icon().pixmap(bar->iconSize(), ratio);
            EXPECT_EQ(pm.size(), bar->iconSize() * ratio) << a->data().toInt();
            EXPECT_EQ(pm.devicePixelRatio(), ratio) << a->data().toInt();
            // Drawn at that size, not the 16 x 15 pixels stretched: the curves and slopes are
            // finer, and no colours are blended at the edges.
            const QPixmap base = a->icon().pixmap(bar->iconSize(), 1.0);
            EXPECT_TRUE(Colours(base).contains(Colours(pm))) << a->data().toInt();
            const QImage stretched = base.toImage().convertToFormat(QImage::Format_ARGB32).scaled(pm.size());
            if (stretched != pm.toImage().convertToFormat(QImage::Format_ARGB32))
                ++finer;
            ++icons;
        }
    }
    EXPECT_EQ(icons, 12);
    if (ratio > 1) {
        EXPECT_GE(finer, icons / 2);
    }
}

// Each ring of a frame is a whole number of device pixels thick, the same for every ring.
TEST_F(HiDpiTest, FrameRingsAreEvenlyThick)
{
    CMemo rec = TestRecord(40, 40, 200, 120);
    rec.m_frameStyle = 13; // four rings of different colours
    rec.SetBackColor(RGB(128, 128, 128));
    auto* w = new CMemoWnd(&rec);
    const QImage shot = w->grab().toImage();
    ASSERT_EQ(shot.devicePixelRatio(), ScaleFactor());
    std::vector<int> runs;
    QRgb last = shot.pixel(shot.width() / 2, 0);
    int run = 0;
    for (int y = 0; y < shot.height() / 4 && runs.size() < 4; ++y) {
        const QRgb c = shot.pixel(shot.width() / 2, y);
        if (c != last) {
            runs.push_back(run);
            run = 0;
            last = c;
        }
        ++run;
    }
    ASSERT_EQ(runs.size(), 4u);
    const int line = std::max(1, static_cast<int>(ScaleFactor()));
    for (int r : runs)
        EXPECT_EQ(r, line);
    w->DestroyMemo();
}

} // namespace
