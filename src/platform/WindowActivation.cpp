#include "WindowActivation.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
    if (!reply)
        return 0;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// Qt keeps the press times only for presses on its own windows; a hotkey arrives on the root.
class UserTimeTracker : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t" || !message)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_KEY_PRESS || type == XCB_BUTTON_PRESS)
            m_time = static_cast<const xcb_key_press_event_t*>(message)->time;
        return false;
    }
    uint32_t m_time = XCB_CURRENT_TIME;
};

UserTimeTracker* Tracker()
{
    static UserTimeTracker* tracker = [] {
        auto* t = new UserTimeTracker;
        QCoreApplication::instance()->installNativeEventFilter(t);
        return t;
    }();
    return tracker;
}

void RequestActivation(xcb_connection_t* c, QWidget* widget, uint32_t time)
{
    const auto window = static_cast<xcb_window_t>(widget->winId());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return;
    static const xcb_atom_t userTime = Atom(c, "_NET_WM_USER_TIME");
    static const xcb_atom_t activeWindow = Atom(c, "_NET_ACTIVE_WINDOW");
    if (time != XCB_CURRENT_TIME)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, userTime, XCB_ATOM_CARDINAL, 32, 1, &time);
    QWindow* focus = QGuiApplication::focusWindow();
    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = activeWindow;
    event.data.data32[0] = 1; // an application's request
    event.data.data32[1] = time;
    event.data.data32[2] = focus ? static_cast<uint32_t>(focus->winId()) : XCB_NONE;
    xcb_send_event(c, 0, screen->root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

// Waits for the window to be mapped: the window manager ignores requests for windows it does
// not manage yet.
class PendingActivation : public QObject {
public:
    PendingActivation(QWidget* widget, uint32_t time)
        : QObject(widget)
        , m_widget(widget)
        , m_time(time)
    {
        widget->installEventFilter(this);
        if (widget->windowHandle())
            widget->windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget && event->type() == QEvent::Show && m_widget->windowHandle())
            m_widget->windowHandle()->installEventFilter(this);
        else if (event->type() == QEvent::Expose && m_widget && m_widget->windowHandle() == watched
            && m_widget->windowHandle()->isExposed()) {
            if (xcb_connection_t* c = Connection())
                RequestActivation(c, m_widget, m_time);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_widget;
    uint32_t m_time;
};

} // namespace

void ActivateForUser(QWidget* window)
{
    if (!window)
        return;
    window = window->window();
    xcb_connection_t* c = Connection();
    if (!c) {
        window->activateWindow();
        return;
    }
    const uint32_t time = Tracker()->m_time;
    if (window->windowHandle() && window->windowHandle()->isExposed())
        RequestActivation(c, window, time);
    else
        new PendingActivation(window, time);
}

void StartUserTimeTracking()
{
    if (Connection())
        Tracker();
}
