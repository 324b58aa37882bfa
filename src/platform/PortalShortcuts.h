// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <vector>

class QDBusMessage;

// Global shortcuts through the desktop portal (org.freedesktop.portal.GlobalShortcuts). In a
// Wayland session the program runs on XWayland, whose key grabs see keys only while an X window
// has the focus; the portal has the compositor watch them instead. One session at a time.
class PortalShortcuts : public QObject {
    Q_OBJECT
public:
    struct Shortcut {
        QString id;
        QString description;
        QString trigger; // the preferred trigger, in the portal's key syntax ("CTRL+ALT+n")
    };

    explicit PortalShortcuts(QObject* parent = nullptr);
    ~PortalShortcuts() override;

    // XDG_SESSION_TYPE is "wayland" or WAYLAND_DISPLAY is set.
    static bool IsWaylandSession();
    // "CTRL+ALT+n" for hotkey flags and a virtual-key code; empty for a key without a name.
    static QString TriggerText(int flags, int vkey);

    // Asks whether the portal offers global shortcuts; AvailabilityKnown tells the answer.
    void Probe();
    bool IsAvailable() const { return m_available; }
    // Binds the shortcuts in a new session, the previous one closed. Bound or, when the portal
    // refuses, AvailabilityKnown(false) follows.
    void Bind(const std::vector<Shortcut>& shortcuts);
    void Close();

signals:
    // The answer of Probe, or false when the portal refused a session or its shortcuts.
    void AvailabilityKnown(bool available);
    void Activated(const QString& id);
    // The portal holds every shortcut of the latest Bind.
    void Bound();

private slots:
    void OnSessionCreated(uint response, const QVariantMap& results);
    void OnBound(uint response, const QVariantMap& results);
    // (o session_handle, s shortcut_id, t timestamp, a{sv} options)
    void OnActivated(const QDBusMessage& message);

private:
    // The path of the request a call with this token creates, watched before the call.
    QString RequestPath(const QString& token) const;
    QString NextToken();
    void Refuse();
    void CallPortal(const QDBusMessage& call);
    // Stops waiting for the Response of the latest request.
    void Unwatch();

    bool m_available = false;
    QString m_session;
    std::vector<Shortcut> m_pending;
    QString m_requestPath; // the request whose Response is awaited
    int m_tokens = 0;
};
