#include "InputMethod.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#ifdef FUSENPAD_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace {

#ifdef FUSENPAD_HAVE_DBUS
constexpr const char* kFcitxService = "org.fcitx.Fcitx5";
constexpr const char* kFcitxPath = "/controller";
constexpr const char* kFcitxInterface = "org.fcitx.Fcitx.Controller1";

// The session bus when one is really there; never lets the bus library launch one.
bool SessionBus(QDBusConnection& out)
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        out = QDBusConnection::sessionBus();
        return out.isConnected();
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || !QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return false;
    out = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=") + runtime + QStringLiteral("/bus"), QStringLiteral("fusenpad-ime"));
    return out.isConnected();
}

QDBusMessage FcitxCall(const char* method)
{
    QDBusMessage m = QDBusMessage::createMethodCall(QString::fromLatin1(kFcitxService),
        QString::fromLatin1(kFcitxPath), QString::fromLatin1(kFcitxInterface), QString::fromLatin1(method));
    m.setAutoStartService(false);
    return m;
}
#endif

} // namespace

void SetInputMethodOpen(bool open)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return;
#ifdef FUSENPAD_HAVE_DBUS
    QDBusConnection bus(QStringLiteral("none"));
    if (!SessionBus(bus))
        return;
    // State: 0 no input context, 1 closed, 2 open. Switch only when it differs.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(FcitxCall("State")), qApp);
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, qApp, [bus, open](QDBusPendingCallWatcher* w) {
            const QDBusPendingReply<int> reply = *w;
            w->deleteLater();
            if (reply.isError())
                return;
            const int state = reply.value();
            if (state == 0 || (state == 2) == open)
                return;
            QDBusConnection(bus).send(FcitxCall(open ? "Activate" : "Deactivate"));
        });
#else
    (void)open;
#endif
}
