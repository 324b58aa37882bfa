// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

#include "edit/CStyleEditDlg.h"
#include "main/CAboutDlg.h"
#include "main/COptionsSheet.h"
#include "memo/CStyleRegDlg.h"
#include "memo/CColorDlg.h"
#include "memo/CFrameDlg.h"
#include "memo/CSpaceDlg.h"
#include "memo_fixture.h"
#include "platform/DialogLook.h"
#include "platform/MenuTickStyle.h"
#include "platform/MessageBox.h"

// Checks the look of dialogs, message boxes and menu ticks on real widgets. The dialogs are shown
// one after another and their window flags and sizes read, the message box is measured while it is
// open, and the tick is painted into an image whose pixels are counted. The dialog look is
// installed before the first dialog is made.
TEST_F(MemoWndTest, EveryDialogHasAFixedSizeAndOnlyACloseButton)
{
    InstallClassicDialogLook();
    // Functions instead of finished dialogs: each one is made after the look is installed and
    // destroyed before the next.
    const std::pair<const char*, std::function<QDialog*()>> dialogs[] = {
        { "version", [] { return new CAboutDlg; } },
        { "frame", [] { return new CFrameDlg(0, RGB(128, 128, 128)); } },
        { "colour", [] { return new CColorDlg(0, RGB(255, 255, 160)); } },
        { "spacing", [] { return new CSpaceDlg(2, 2); } },
        { "style registration", [] { return new CStyleRegDlg(0); } },
        { "style list", [] { return new CStyleEditDlg; } },
        { "options", [] { return new COptionsSheet; } },
        { "plain", [] { return new QDialog; } },
    };
    for (const auto& [name, make] : dialogs) {
        SCOPED_TRACE(name);
        std::unique_ptr<QDialog> dlg(make());
        dlg->show();
        // Lets the events caused by showing the dialog run before its flags and size are read.
        QCoreApplication::processEvents();
        const Qt::WindowFlags f = dlg->windowFlags();
        EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
        // This flag turns off Qt's default title bar hints, so that only the buttons asked for
        // appear.
        EXPECT_TRUE(f & Qt::CustomizeWindowHint);
        EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(dlg->windowType(), Qt::Dialog);
        // A minimum and a maximum equal to the current size leave nothing to resize.
        EXPECT_EQ(dlg->minimumSize(), dlg->size());
        EXPECT_EQ(dlg->maximumSize(), dlg->size());
    }
}

TEST(MessageBoxLook, IsWideEnoughForItsCaption)
{
    QWidget* shown = nullptr;
    int width = 0;
    // Show blocks until the box is closed, so the measuring and closing must be queued before it.
    QTimer::singleShot(0, [&] {
        shown = QApplication::activeModalWidget();
        if (shown) {
            width = shown->width();
            shown->close();
        }
    });
    MessageBox::Show(QStringLiteral("x"), MessageBox::Stop);
    ASSERT_NE(shown, nullptr);
    QFont bold = shown->font();
    bold.setBold(true);
    // The caption, bold, beside the title bar's icon and three buttons.
    const int caption = QFontMetrics(bold).horizontalAdvance(QStringLiteral("Fusenpad97"));
    // The icon and the three buttons are each taken to be as wide as the title bar is high, hence
    // four heights beside the caption.
    EXPECT_GE(width, caption + 4 * shown->style()->pixelMetric(QStyle::PM_TitleBarHeight));
}

TEST(MenuTickLook, ACheckedItemShowsABareTick)
{
    std::unique_ptr<QStyle> style(NewMenuTickStyle());
    QMenu menu;
    QStyleOptionButton box;
    // initFrom also sets the rectangle from the menu, so the box's own rectangle must be set after
    // it.
    box.initFrom(&menu);
    box.rect = QRect(0, 0, 14, 14);
    const auto paint = [&](QStyle::State state) {
        QImage image(16, 16, QImage::Format_ARGB32);
        // On a transparent ground, a pixel with any alpha is one the style has painted.
        image.fill(Qt::transparent);
        box.state = state | QStyle::State_Enabled;
        QPainter painter(&image);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, &menu);
        return image;
    };
    // Counts the painted pixels of the 14 by 14 box, or only those on its outer ring, where x or y
    // is 0 or 13.
    const auto inked = [](const QImage& image, bool edgeOnly) {
        int n = 0;
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 14; ++x)
                if ((!edgeOnly || x == 0 || y == 0 || x == 13 || y == 13) && qAlpha(image.pixel(x, y)) > 0)
                    ++n;
        return n;
    };
    const QImage on = paint(QStyle::State_On);
    EXPECT_GT(inked(on, false), 10);
    EXPECT_EQ(inked(on, true), 0); // no box around it
    // An unchecked item paints nothing at all, not even an empty box.
    EXPECT_EQ(inked(paint(QStyle::State_Off), false), 0);
}
