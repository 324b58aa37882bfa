#include <QApplication>
#include <QDialog>
#include <QStyle>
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
#include "platform/MessageBox.h"

TEST_F(MemoWndTest, EveryDialogHasAFixedSizeAndOnlyACloseButton)
{
    InstallClassicDialogLook();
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
        QCoreApplication::processEvents();
        const Qt::WindowFlags f = dlg->windowFlags();
        EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(f & Qt::CustomizeWindowHint);
        EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(dlg->windowType(), Qt::Dialog);
        EXPECT_EQ(dlg->minimumSize(), dlg->size());
        EXPECT_EQ(dlg->maximumSize(), dlg->size());
    }
}

TEST(MessageBoxLook, IsWideEnoughForItsCaption)
{
    QWidget* shown = nullptr;
    int width = 0;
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
    EXPECT_GE(width, caption + 4 * shown->style()->pixelMetric(QStyle::PM_TitleBarHeight));
}
