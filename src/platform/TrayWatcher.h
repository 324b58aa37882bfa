// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>

class QDBusServiceWatcher;
struct xcb_connection_t;

// Follows whether a notification area is there, without polling: the owner of the XEmbed
// tray selection (told by the X server through XFixes) and the StatusNotifierItem watcher on
// the session bus. Without an X connection or a bus the matching half reports nothing.
class TrayWatcher : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit TrayWatcher(QObject* parent = nullptr);
    ~TrayWatcher() override;
    TrayWatcher(const TrayWatcher&) = delete;
    TrayWatcher& operator=(const TrayWatcher&) = delete;

    bool HasXEmbedTray() const { return m_owner != 0; }
    bool HasStatusNotifierWatcher() const { return m_bWatcher; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // A tray host came or went.
    void Changed();

private:
    xcb_connection_t* m_connection = nullptr;
    uint32_t m_selection = 0;
    uint8_t m_xfixesEvent = 0; // the first event number of the extension, 0 without it
    uint32_t m_owner = 0;
    bool m_bWatcher = false;
    QDBusServiceWatcher* m_busWatcher = nullptr;
};
