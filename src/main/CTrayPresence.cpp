// SPDX-License-Identifier: GPL-3.0-or-later
#include "CTrayPresence.h"

#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

#include "CTrayFallbackWnd.h"
#include "platform/TrayWatcher.h"

CTrayPresence::CTrayPresence(const QIcon& icon, QMenu* menu, QObject* parent)
    : QObject(parent)
    , m_icon(icon)
    , m_menu(menu)
{
    m_trayWatcher = new TrayWatcher(this);
    connect(m_trayWatcher, &TrayWatcher::Changed, this, &CTrayPresence::OnHostChanged);
    ShowIcon();
    // A session's tray often comes up after the programs it starts. Only X has trays to wait for.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QTimer::singleShot(kGraceMs, this, [this] {
            m_bGraceOver = true;
            OnHostChanged();
            TellWhereItIs();
        });
}

CTrayPresence::~CTrayPresence()
{
    delete m_trayFallback;
    delete m_trayIcon;
}

QString CTrayPresence::ToolTip() const
{
    return m_loadingText.isEmpty() ? QStringLiteral("Fusenpad") : m_loadingText;
}

void CTrayPresence::ShowIcon()
{
    if (!m_trayIcon) {
        m_trayIcon = new QSystemTrayIcon(m_icon, this);
        m_trayIcon->setToolTip(ToolTip());
        // The icon's own menu: StatusNotifierItem hosts show it from DBusMenu, the XEmbed
        // icon pops it on the right button.
        m_trayIcon->setContextMenu(m_menu);
        connect(m_trayIcon, &QSystemTrayIcon::activated, this, &CTrayPresence::activated);
        // The first start's message asks for a click on the icon; a click on the message
        // is taken as that click.
        connect(m_trayIcon, &QSystemTrayIcon::messageClicked, this,
            [this] { emit activated(QSystemTrayIcon::Trigger); });
        m_bIconHasTray = TrayAvailable();
    }
    m_trayIcon->show();
}

void CTrayPresence::HideIcon()
{
    if (m_trayIcon)
        m_trayIcon->hide();
}

void CTrayPresence::End()
{
    m_bEnded = true;
    HideIcon();
}

void CTrayPresence::CloseFallbackWnd()
{
    if (m_trayFallback) {
        m_trayFallback->AllowClose();
        m_trayFallback->close();
    }
}

void CTrayPresence::ShowLoadingProgress(std::size_t made, std::size_t total)
{
    m_loadingText = made < total ? tr("読み込み中 %1 / %2").arg(made).arg(total) : QString();
    if (m_trayIcon)
        m_trayIcon->setToolTip(ToolTip());
    if (m_trayFallback)
        m_trayFallback->SetStatusLine(m_loadingText);
}

void CTrayPresence::ShowNotice(const QString& text)
{
    if (m_trayFallback && m_trayFallback->isVisible())
        m_trayFallback->ShowNotice(text);
    else if (m_trayIcon && m_trayIcon->isVisible())
        m_trayIcon->showMessage(QStringLiteral("Fusenpad97"), text, QSystemTrayIcon::Information);
}

bool CTrayPresence::TrayAvailable() const
{
    // Qt remembers a vanished XEmbed tray until its own events arrive; the selection owner is
    // the fresher truth for that half.
    if (m_trayWatcher->HasXEmbedTray())
        return true;
    return m_trayWatcher->HasStatusNotifierWatcher() && QSystemTrayIcon::isSystemTrayAvailable();
}

void CTrayPresence::OnHostChanged()
{
    if (m_bEnded)
        return;
    const bool available = TrayAvailable();
    if (available && !m_bIconHasTray) {
        // An icon shown while no tray was there is never embedded later: make a new one.
        delete m_trayIcon;
        m_trayIcon = nullptr;
        ShowIcon();
    } else if (!available) {
        m_bIconHasTray = false;
    }
    if (!m_bGraceOver)
        return;
    if (available) {
        if (m_trayFallback)
            m_trayFallback->hide();
        return;
    }
    if (!m_trayFallback) {
        // No owner: a window of its own gets its own taskbar entry.
        m_trayFallback = new CTrayFallbackWnd;
        m_trayFallback->setWindowIcon(m_icon);
        connect(m_trayFallback, &CTrayFallbackWnd::Command, this, &CTrayPresence::commandChosen);
        connect(m_trayFallback, &CTrayFallbackWnd::MenuAboutToShow, this, &CTrayPresence::menuAboutToShow);
        m_trayFallback->SetStatusLine(m_loadingText);
    }
    m_trayFallback->showNormal();
}

void CTrayPresence::TellWhereItIs()
{
    if (m_bEnded)
        return;
    const bool tray = TrayAvailable();
    // Started from a terminal, the user learns where the program went.
    if (::isatty(STDERR_FILENO))
        std::fprintf(stderr, "fusenpad97: %s\n",
            qPrintable(tray ? tr("通知領域のｱｲｺﾝで動いています (左ｸﾘｯｸで新しいﾒﾓ、右ｸﾘｯｸでﾒﾆｭｰ)。")
                            : tr("通知領域がないため、ｳｨﾝﾄﾞｳ「Fusenpad97」で動いています。")));
    if (!m_bFirstStart)
        return;
    if (tray && m_trayIcon)
        m_trayIcon->showMessage(QStringLiteral("Fusenpad97"),
            tr("左ｸﾘｯｸで新しいﾒﾓを作成、右ｸﾘｯｸでﾒﾆｭｰを開きます。"), QSystemTrayIcon::Information);
    else if (m_trayFallback)
        m_trayFallback->ShowFirstStartHint();
}
