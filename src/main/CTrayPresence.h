// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>
#include <cstddef>

class CTrayFallbackWnd;
class QMenu;
class TrayWatcher;

// Where the program shows itself: the tray icon, or the fallback window where no notification
// area came up after the start or when it goes; a tray that comes gets a new icon.
class CTrayPresence : public QObject {
    Q_OBJECT
public:
    static constexpr int kGraceMs = 3000;

    // menu is the icon's context menu; it stays the caller's.
    CTrayPresence(const QIcon& icon, QMenu* menu, QObject* parent);
    ~CTrayPresence() override;

    void ShowIcon();
    void HideIcon();
    // From here on no tray change brings up an icon or a window.
    void End();
    void CloseFallbackWnd();

    // Set by the start when there was no memo file yet: the first start tells how to begin.
    void SetFirstStart(bool first) { m_bFirstStart = first; }
    // While the notes are made the icon's tooltip and the fallback window say how far.
    void ShowLoadingProgress(std::size_t made, std::size_t total);
    // A message in the fallback window or at the icon, whichever shows.
    void ShowNotice(const QString& text);

    QSystemTrayIcon* Icon() const { return m_trayIcon; }
    CTrayFallbackWnd* FallbackWnd() const { return m_trayFallback; }

signals:
    void activated(QSystemTrayIcon::ActivationReason reason);
    void commandChosen(int id);
    void menuAboutToShow(QMenu* menu);

private:
    bool TrayAvailable() const;
    void OnHostChanged();
    // Once the tray is known: where the program is (on a terminal), and on the first start
    // how to begin (a tray message, or a line in the fallback window).
    void TellWhereItIs();
    QString ToolTip() const;

    QIcon m_icon;
    QMenu* m_menu = nullptr;
    QSystemTrayIcon* m_trayIcon = nullptr;
    TrayWatcher* m_trayWatcher = nullptr;
    CTrayFallbackWnd* m_trayFallback = nullptr;
    bool m_bEnded = false;
    bool m_bFirstStart = false;
    bool m_bGraceOver = false;
    bool m_bIconHasTray = false;
    QString m_loadingText; // empty once every note is made
};
