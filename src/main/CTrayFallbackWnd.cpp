// SPDX-License-Identifier: GPL-3.0-or-later
#include "CTrayFallbackWnd.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "TrayMenu.h"
#include "platform/MenuTable.h"

// Builds a small window around the tray menu and passes its use on as signals: a chosen entry
// becomes Command with the id kept in the action's data, and an opening menu becomes
// MenuAboutToShow. Below the fixed text are labels for a notice and a status line, hidden until
// they have something to say. Closing only minimises the window until AllowClose has been called.
CTrayFallbackWnd::CTrayFallbackWnd(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("CTrayFallbackWnd"));
    setWindowTitle(QStringLiteral("Fusenpad97"));
    // Closing this window must not count towards Qt's quitting after the last window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* bar = new QMenuBar(this);
    m_menu = bar->addMenu(tr("ﾒﾆｭｰ(&M)"));
    FillMenu(m_menu, TrayMenuTable());
    connect(m_menu, &QMenu::aboutToShow, this, [this] { emit MenuAboutToShow(m_menu); });
    // QMenu also emits triggered for actions in its submenus, so one connection covers the help
    // entries too.
    connect(
        m_menu, &QMenu::triggered, this, [this](QAction* action) { emit Command(action->data().toInt()); });
    auto* text
        = new QLabel(tr("通知領域が見つからないため、このｳｨﾝﾄﾞｳからﾒﾆｭｰを使えます。"), this);
    text->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(text);
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setAccessibleName(QStringLiteral("お知らせ"));
    m_notice->setWordWrap(true);
    m_notice->hide();
    layout->addWidget(m_notice);
    m_status = new QLabel(this);
    m_status->hide();
    layout->addWidget(m_status);
    resize(320, sizeHint().height());
}

void CTrayFallbackWnd::ShowFirstStartHint()
{
    // The object name marks the hint as already there, so a second call adds nothing.
    if (findChild<QLabel*>(QStringLiteral("firstStartHint")))
        return;
    auto* hint = new QLabel(tr("ﾒﾆｭｰの「新規作成 ...」で最初のﾒﾓを作れます。"), this);
    hint->setObjectName(QStringLiteral("firstStartHint"));
    hint->setWordWrap(true);
    layout()->addWidget(hint);
    resize(width(), sizeHint().height());
}

void CTrayFallbackWnd::ShowNotice(const QString& text)
{
    m_notice->setText(text);
    m_notice->show();
    // A wrapped or added line needs more height; the width stays as the user left it.
    resize(width(), sizeHint().height());
}

void CTrayFallbackWnd::SetStatusLine(const QString& text)
{
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

void CTrayFallbackWnd::closeEvent(QCloseEvent* event)
{
    if (m_bCloseAllowed) {
        QWidget::closeEvent(event);
        return;
    }
    // The notes stay on the desktop; the taskbar entry stays the way back to the menu.
    event->ignore();
    showMinimized();
}
