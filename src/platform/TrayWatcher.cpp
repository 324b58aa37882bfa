// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrayWatcher.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>
#ifdef FUSENPAD_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#endif

namespace {

// Tracks two independent signs of a tray, an X selection owner and a session bus service. The
// constructor reads the state of both and subscribes to later changes; after that X events arrive
// through nativeEventFilter and bus events through the two connected lambdas. Each path updates
// its own member before Changed is emitted, so a slot can read the new state from the getters.
constexpr auto kWatcherService = "org.kde.StatusNotifierWatcher";

// Waits for the server's answer and gives 0 on failure. The atom is created if it does not exist
// yet, as no tray may have named it so far.
xcb_atom_t InternAtom(xcb_connection_t* c, const QByteArray& name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.constData()), nullptr);
    if (!reply)
        return 0;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

} // namespace

TrayWatcher::TrayWatcher(QObject* parent)
    : QObject(parent)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (c) {
        char* host = nullptr;
        int display = 0;
        int screenNumber = 0;
        // With a null name the display comes from the environment: ":0.1" gives screen 1. The host
        // string is allocated by the call and has to be freed.
        if (xcb_parse_display(nullptr, &host, &display, &screenNumber))
            std::free(host);
        else
            screenNumber = 0;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        // Stops on the last screen, so the iterator never runs past the end: number 3 with two
        // screens ends on the second.
        for (int i = 0; i < screenNumber && it.rem > 1; ++i)
            xcb_screen_next(&it);
        // This reply belongs to xcb's own cache and must not be freed.
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_xfixes_id);
        if (it.data && ext && ext->present) {
            // Set only when the filter gets installed below; the destructor relies on that.
            m_connection = c;
            m_xfixesEvent = ext->first_event;
            // Each screen has its own tray selection, "_NET_SYSTEM_TRAY_S0" for the first.
            m_selection = InternAtom(c, "_NET_SYSTEM_TRAY_S" + QByteArray::number(screenNumber));
            // Every client negotiates the version before its first XFixes request.
            std::free(xcb_xfixes_query_version_reply(
                c, xcb_xfixes_query_version(c, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION), nullptr));
            // Subscribing comes before asking for the owner: a tray that starts between the two is
            // then reported by an event instead of being missed.
            xcb_xfixes_select_selection_input(c, it.data->root, m_selection,
                XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                    | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                    | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
            if (xcb_get_selection_owner_reply_t* reply
                = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, m_selection), nullptr)) {
                m_owner = reply->owner;
                std::free(reply);
            }
            QCoreApplication::instance()->installNativeEventFilter(this);
        }
    }
#ifdef FUSENPAD_HAVE_DBUS
    // Asking for the session bus where none runs would make the bus library launch one.
    const bool busThere = !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
        || QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus"));
    // A connection under an unknown name is never connected, so the test below leaves the bus half
    // off.
    QDBusConnection bus = busThere ? QDBusConnection::sessionBus() : QDBusConnection(QStringLiteral("none"));
    if (bus.isConnected() && bus.interface()) {
        m_bWatcher = bus.interface()->isServiceRegistered(QLatin1String(kWatcherService));
        m_busWatcher = new QDBusServiceWatcher(QLatin1String(kWatcherService), bus,
            QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration, this);
        connect(m_busWatcher, &QDBusServiceWatcher::serviceRegistered, this, [this] {
            m_bWatcher = true;
            emit Changed();
        });
        connect(m_busWatcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
            m_bWatcher = false;
            emit Changed();
        });
    }
#endif
}

TrayWatcher::~TrayWatcher()
{
    if (m_connection && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TrayWatcher::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!m_xfixesEvent || eventType != "xcb_generic_event_t" || !message)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client, so it is masked off before comparing.
    if ((event->response_type & 0x7f) != m_xfixesEvent + XCB_XFIXES_SELECTION_NOTIFY)
        return false;
    const auto* notify = static_cast<const xcb_xfixes_selection_notify_event_t*>(message);
    if (notify->selection != m_selection)
        return false; // the clipboard's, which Qt follows itself
    // Only presence counts: when one tray takes over directly from another, the owner is updated
    // but no signal goes out.
    const bool had = m_owner != 0;
    m_owner = notify->owner;
    // Queued, so that slots run from the event loop and not inside the event filter.
    if (had != (m_owner != 0))
        QMetaObject::invokeMethod(this, &TrayWatcher::Changed, Qt::QueuedConnection);
    return false;
}
