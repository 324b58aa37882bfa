// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortalShortcuts.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QStringList>
#include <algorithm>
#include <X11/Xlib.h>

#include "GlobalHotkeys.h"

namespace {

// Talks to the desktop portal over the session bus without blocking. Probe must succeed before
// Bind does anything. Bind then runs in two steps, creating a session and binding the shortcuts in
// it; each step subscribes to the Response signal of a request path worked out beforehand, then
// makes its call. The shortcuts wait in m_pending between the steps, and m_requestPath names the
// single request being awaited. A failure in either step ends in Refuse, which drops the session
// and reports the portal as unavailable.
constexpr auto kService = "org.freedesktop.portal.Desktop";
constexpr auto kPath = "/org/freedesktop/portal/desktop";
constexpr auto kInterface = "org.freedesktop.portal.GlobalShortcuts";
constexpr auto kRequest = "org.freedesktop.portal.Request";

struct PortalShortcutEntry {
    QString id;
    QVariantMap properties;
};

// Written as one D-Bus structure, signature (sa{sv}); the reading operator must keep the same
// field order.
QDBusArgument& operator<<(QDBusArgument& arg, const PortalShortcutEntry& entry)
{
    arg.beginStructure();
    arg << entry.id << entry.properties;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, PortalShortcutEntry& entry)
{
    arg.beginStructure();
    arg >> entry.id >> entry.properties;
    arg.endStructure();
    return arg;
}

QDBusConnection Bus()
{
    return QDBusConnection::sessionBus();
}

QDBusMessage PortalCall(const char* method)
{
    return QDBusMessage::createMethodCall(
        QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface), QLatin1String(method));
}

} // namespace

Q_DECLARE_METATYPE(PortalShortcutEntry)

PortalShortcuts::PortalShortcuts(QObject* parent)
    : QObject(parent)
{
    // QtDBus can marshal the entry and its list only once both are registered, so this precedes
    // any Bind.
    qDBusRegisterMetaType<PortalShortcutEntry>();
    qDBusRegisterMetaType<QList<PortalShortcutEntry>>();
}

PortalShortcuts::~PortalShortcuts()
{
    Close();
}

bool PortalShortcuts::IsWaylandSession()
{
    return qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Modifiers come in a fixed order whatever the flags' values, and the key name is last; without
// modifiers the result is the key name alone.
QString PortalShortcuts::TriggerText(int flags, int vkey)
{
    const char* name = XKeysymToString(VirtualKeyToKeysym(vkey));
    if (!name)
        return {};
    QStringList parts;
    if (flags & kHotKeyCtrl)
        parts << QStringLiteral("CTRL");
    if (flags & kHotKeyAlt)
        parts << QStringLiteral("ALT");
    if (flags & kHotKeyShift)
        parts << QStringLiteral("SHIFT");
    if (flags & kHotKeyWin)
        parts << QStringLiteral("LOGO");
    parts << QString::fromLatin1(name);
    return parts.join(u'+');
}

void PortalShortcuts::Probe()
{
    QDBusConnection bus = Bus();
    if (!bus.isConnected()) {
        // Queued, so that the signal arrives after Probe has returned, as it does when the bus
        // answers.
        QMetaObject::invokeMethod(this, [this] { emit AvailabilityKnown(false); }, Qt::QueuedConnection);
        return;
    }
    // The interface's version property is there exactly when the portal offers the interface.
    QDBusMessage get = QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QLatin1String(kInterface) << QStringLiteral("version");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *w;
        // An error reply, such as for an unknown service or interface, means unavailable. The
        // version number itself is not looked at.
        m_available = !reply.isError();
        if (m_available)
            Bus().connect(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
                QStringLiteral("Activated"), this,
                SLOT(OnActivated(QDBusMessage)));
        emit AvailabilityKnown(m_available);
    });
}

QString PortalShortcuts::NextToken()
{
    // The counter never restarts, so a late Response to an earlier request has a different path
    // from the current one.
    return QStringLiteral("fusenpad97_%1").arg(++m_tokens);
}

QString PortalShortcuts::RequestPath(const QString& token) const
{
    // The unique bus name ":1.42" becomes "1_42", so the first token gives
    // ".../request/1_42/fusenpad97_1".
    QString sender = Bus().baseService().mid(1);
    sender.replace(u'.', u'_');
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

void PortalShortcuts::Bind(const std::vector<Shortcut>& shortcuts)
{
    // Must come before m_pending is filled, because Close empties it.
    Close();
    if (!m_available || shortcuts.empty())
        return;
    m_pending = shortcuts;
    const QString token = NextToken();
    // The subscription is made before the call; a Response sent before it was in place would be
    // lost.
    m_requestPath = RequestPath(token);
    Bus().connect(QLatin1String(kService), m_requestPath, QLatin1String(kRequest), QStringLiteral("Response"), this,
        SLOT(OnSessionCreated(uint, QVariantMap)));
    QDBusMessage call = PortalCall("CreateSession");
    call << QVariantMap { { QStringLiteral("handle_token"), token },
        { QStringLiteral("session_handle_token"), NextToken() } };
    CallPortal(call);
}

void PortalShortcuts::OnSessionCreated(uint response, const QVariantMap& results)
{
    Unwatch();
    const QVariant handle = results.value(QStringLiteral("session_handle"));
    // The handle is accepted both as an object path and as a plain string.
    m_session = handle.canConvert<QDBusObjectPath>() && handle.userType() == qMetaTypeId<QDBusObjectPath>()
        ? handle.value<QDBusObjectPath>().path()
        : handle.toString();
    // m_session is already set here, so if a refusal still carries a handle, Refuse closes that
    // session.
    if (response != 0 || m_session.isEmpty()) {
        Refuse();
        return;
    }
    QList<PortalShortcutEntry> entries;
    for (const Shortcut& s : m_pending) {
        QVariantMap properties { { QStringLiteral("description"), s.description } };
        // Without a trigger the key is left out rather than sent empty.
        if (!s.trigger.isEmpty())
            properties.insert(QStringLiteral("preferred_trigger"), s.trigger);
        entries.append({ s.id, properties });
    }
    const QString token = NextToken();
    m_requestPath = RequestPath(token);
    Bus().connect(QLatin1String(kService), m_requestPath, QLatin1String(kRequest), QStringLiteral("Response"), this,
        SLOT(OnBound(uint, QVariantMap)));
    QDBusMessage call = PortalCall("BindShortcuts");
    call << QVariant::fromValue(QDBusObjectPath(m_session)) << QVariant::fromValue(entries) << QString()
         << QVariantMap { { QStringLiteral("handle_token"), token } };
    CallPortal(call);
}

void PortalShortcuts::Unwatch()
{
    if (m_requestPath.isEmpty())
        return;
    // Which of the two steps is waiting is not recorded, so both slots are disconnected; removing
    // one that was not connected does nothing.
    for (const char* slot : { SLOT(OnSessionCreated(uint, QVariantMap)), SLOT(OnBound(uint, QVariantMap)) })
        Bus().disconnect(QLatin1String(kService), m_requestPath, QLatin1String(kRequest), QStringLiteral("Response"),
            this, slot);
    m_requestPath.clear();
}

void PortalShortcuts::CallPortal(const QDBusMessage& call)
{
    // A call the portal rejects gets no Response at all.
    auto* watcher = new QDBusPendingCallWatcher(Bus().asyncCall(call), this);
    // A successful reply only means the request was accepted; the outcome comes with its Response.
    // Once m_available is false, a further error is not reported again.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (w->isError() && m_available)
            Refuse();
    });
}

void PortalShortcuts::OnBound(uint response, const QVariantMap& results)
{
    Unwatch();
    // Some backends answer success and bind nothing (they only open their settings); a
    // shortcut missing from the answer would never fire.
    QList<PortalShortcutEntry> bound;
    const QVariant list = results.value(QStringLiteral("shortcuts"));
    // A nested list inside the results arrives still marshalled. If it is absent, bound stays
    // empty and the check below fails.
    if (list.canConvert<QDBusArgument>())
        list.value<QDBusArgument>() >> bound;
    // With "a" and "b" pending and only "a" in the answer, the result is false and the whole
    // session is given up, not just "b".
    bool all = response == 0;
    for (const Shortcut& s : m_pending)
        all = all && std::any_of(bound.cbegin(), bound.cend(), [&](const PortalShortcutEntry& e) { return e.id == s.id; });
    m_pending.clear();
    if (!all)
        Refuse();
    else
        emit Bound();
}

// Gives up the session and the pending shortcuts, then clears m_available before emitting, so
// receivers already see IsAvailable() as false. Bind does nothing from then on until a new Probe
// succeeds.
void PortalShortcuts::Refuse()
{
    Unwatch();
    // Without the portal's shortcuts the key grabs are all there is.
    Close();
    m_available = false;
    emit AvailabilityKnown(false);
}

void PortalShortcuts::OnActivated(const QDBusMessage& message)
{
    const QList<QVariant> args = message.arguments();
    if (args.size() < 2 || m_session.isEmpty())
        return;
    // The subscription made in Probe is not tied to one session, so activations are filtered by
    // session handle here.
    if (args.at(0).value<QDBusObjectPath>().path() == m_session)
        emit Activated(args.at(1).toString());
}

void PortalShortcuts::Close()
{
    Unwatch();
    m_pending.clear();
    if (m_session.isEmpty())
        return;
    // Sent without waiting for an answer; m_session is cleared at once, so activations that still
    // arrive are dropped.
    Bus().asyncCall(QDBusMessage::createMethodCall(QLatin1String(kService), m_session,
        QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Close")));
    m_session.clear();
}
