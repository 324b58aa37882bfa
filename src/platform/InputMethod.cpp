// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputMethod.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <iterator>

#ifdef FUSENPAD_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace {

// Turns fcitx5 on or off over the session bus without blocking the caller. Each try asks DebugInfo
// which program has the focus, then State, and only then sends Activate or Deactivate; the answers
// arrive as callbacks on the event loop, and a try that comes too early schedules the next one.
// CloseInputMethod skips these questions and sends a single Deactivate. Without D-Bus support in
// the build, or on Qt's offscreen and minimal platforms, a switch request ends at once with
// done(false).
bool HasInputMethods()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

#ifdef FUSENPAD_HAVE_DBUS
constexpr const char* kFcitxService = "org.fcitx.Fcitx5";
constexpr const char* kFcitxPath = "/controller";
constexpr const char* kFcitxInterface = "org.fcitx.Fcitx.Controller1";
// Delays of the tries after the first one, while fcitx has not seen our context's focus yet;
// on a busy machine that takes seconds.
constexpr int kRetryDelays[] = { 100, 200, 400, 800, 1600, 3200 };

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
    // Qt files the connection under this name, so later calls get the same one back rather than
    // opening another.
    out = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=") + runtime + QStringLiteral("/bus"), QStringLiteral("fusenpad-ime"));
    return out.isConnected();
}

QDBusMessage FcitxCall(const char* method)
{
    QDBusMessage m = QDBusMessage::createMethodCall(QString::fromLatin1(kFcitxService),
        QString::fromLatin1(kFcitxPath), QString::fromLatin1(kFcitxInterface), QString::fromLatin1(method));
    // With auto-start left on, the call itself could make the bus start fcitx where it is not
    // running.
    m.setAutoStartService(false);
    return m;
}

// fcitx's description of its input contexts: one line per context with the program that
// made it ("program:fusenpad97") and whether it has the focus ("focus:1").
bool FocusedContextIsOurs(const QString& info)
{
    // The closing space keeps a longer name that begins with ours, such as fusenpad97-x, from
    // matching.
    const QString program = QStringLiteral("program:")
        + QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QLatin1Char(' ');
    const QStringList lines = info.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        if (line.contains(program) && line.trimmed().endsWith(QLatin1String(" focus:1")))
            return true;
    return false;
}

using Done = std::function<void(bool)>;

// The watcher is a child of context and the slot is bound to it, so once context is destroyed
// handle is never run.
template <typename T, typename F>
void OnReply(const QDBusConnection& bus, const char* method, QObject* context, F handle)
{
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection(bus).asyncCall(FcitxCall(method)), context);
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, context, [handle](QDBusPendingCallWatcher* w) {
            const QDBusPendingReply<T> reply = *w;
            w->deleteLater();
            handle(reply);
        });
}

// One try; tries counts the earlier ones and picks the next delay. Counts 0 to 5 wait 100 up to
// 3200 ms and count 6 gives up, so there are at most seven tries with 6.3 s of waiting besides the
// replies.
void Attempt(const QDBusConnection& bus, bool open, QPointer<QObject> context, const Done& done, int tries)
{
    if (!context)
        return;
    const auto again = [bus, open, context, done, tries] {
        if (tries >= static_cast<int>(std::size(kRetryDelays))) {
            done(false);
            return;
        }
        QTimer::singleShot(kRetryDelays[tries], context.data(),
            [bus, open, context, done, tries] { Attempt(bus, open, context, done, tries + 1); });
    };
    OnReply<QString>(
        bus, "DebugInfo", context, [bus, open, context, done, again](const QDBusPendingReply<QString>& info) {
            // An fcitx without the description cannot tell: our window has the focus, so try.
            const bool unknown = info.isError() && info.error().type() == QDBusError::UnknownMethod;
            if (info.isError() && !unknown) {
                done(false); // no fcitx on this bus
                return;
            }
            if (!unknown && !FocusedContextIsOurs(info.value())) {
                again();
                return;
            }
            // State: 0 no input context, 1 closed, 2 open. Switch only when it differs.
            OnReply<int>(
                bus, "State", context, [bus, open, done, again](const QDBusPendingReply<int>& state) {
                    if (state.isError() || state.value() == 0) {
                        again();
                        return;
                    }
                    // State 1 with open false gives false == false: already closed, so nothing is
                    // sent.
                    if ((state.value() == 2) == open) {
                        done(false);
                        return;
                    }
                    // No answer is awaited, so done(true) means the request was handed to the bus,
                    // not that fcitx confirmed it.
                    QDBusConnection(bus).send(FcitxCall(open ? "Activate" : "Deactivate"));
                    done(true);
                });
        });
}
#endif

} // namespace

void SetInputMethodOpenWhenFocused(bool open, QObject* context, std::function<void(bool switched)> done)
{
    if (!done)
        done = [](bool) {};
    if (!HasInputMethods() || !context) {
        done(false);
        return;
    }
#ifdef FUSENPAD_HAVE_DBUS
    // QDBusConnection has no default constructor, so this unconnected placeholder stands in until
    // SessionBus assigns the real one.
    QDBusConnection bus(QStringLiteral("none"));
    if (!SessionBus(bus)) {
        done(false);
        return;
    }
    Attempt(bus, open, context, done, 0);
#else
    (void)open;
    done(false);
#endif
}

void CloseInputMethod()
{
    if (!HasInputMethods())
        return;
#ifdef FUSENPAD_HAVE_DBUS
    QDBusConnection bus(QStringLiteral("none"));
    if (SessionBus(bus))
        bus.send(FcitxCall("Deactivate"));
#endif
}
