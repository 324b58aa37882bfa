// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "main/CTrayFallbackWnd.h"
#include "platform/MenuTable.h"
#include "resource.h"

namespace {

// The menu is checked by command id and not by text, so FindMenuAction has to give null for an id
// the menu lacks.
TEST(TrayFallbackWindow, OffersTheTrayMenusCommands)
{
    CTrayFallbackWnd wnd;
    wnd.show();
    EXPECT_EQ(wnd.windowTitle(), "Fusenpad97");
    EXPECT_EQ(wnd.windowType(), Qt::Window); // not a tool window: it has a taskbar entry
    bool told = false;
    // The label is recognised by the start of its text alone; the words after it may change
    // without breaking the test.
    for (QLabel* label : wnd.findChildren<QLabel*>())
        told = told || label->text().startsWith(QStringLiteral("通知領域が見つからない"));
    EXPECT_TRUE(told);
    for (int id : { ID_MEMO_NEW, ID_MEMO_FROMCLIP, ID_SHOW_NORMAL, ID_SHOW_SECRET, ID_DEFAULT_HELP,
             ID_APP_VERSION, ID_OPTIONS, ID_APP_EXIT })
        EXPECT_NE(FindMenuAction(wnd.Menu(), id), nullptr) << id;

    // The spy records only what is emitted after it is made, so it has to come before the trigger.
    QSignalSpy commands(&wnd, &CTrayFallbackWnd::Command);
    FindMenuAction(wnd.Menu(), ID_OPTIONS)->trigger();
    ASSERT_EQ(commands.count(), 1);
    EXPECT_EQ(commands.at(0).at(0).toInt(), ID_OPTIONS);
}

TEST(TrayFallbackWindow, AStatusLineShowsOnlyWithText)
{
    CTrayFallbackWnd wnd;
    wnd.show();
    const auto shownLines = [&wnd] {
        QStringList texts;
        for (QLabel* label : wnd.findChildren<QLabel*>())
            if (label->isVisible())
                texts << label->text();
        return texts;
    };
    // The window has labels of its own, so the lines shown before are the baseline and the status
    // line is expected after them.
    const QStringList plain = shownLines();
    wnd.SetStatusLine(QStringLiteral("読み込み中 1 / 2"));
    EXPECT_EQ(shownLines(), plain + QStringList { QStringLiteral("読み込み中 1 / 2") });
    // A label left visible with empty text would add an empty string to the list, and the
    // comparison would fail.
    wnd.SetStatusLine(QString());
    EXPECT_EQ(shownLines(), plain);
}

TEST(TrayFallbackWindow, CloseMinimisesUntilTheProgramEnds)
{
    CTrayFallbackWnd wnd;
    wnd.show();
    // close() returns false when the window refuses the close event. A minimised window still
    // counts as visible to Qt, so both checks below hold together.
    EXPECT_FALSE(wnd.close());
    EXPECT_TRUE(wnd.isVisible());
    EXPECT_TRUE(wnd.isMinimized());

    wnd.AllowClose();
    EXPECT_TRUE(wnd.close());
    EXPECT_FALSE(wnd.isVisible());
}

} // namespace
