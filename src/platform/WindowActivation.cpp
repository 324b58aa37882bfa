// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowActivation.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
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

// The head of an XInput 2 device event, as the protocol lays it out (Qt takes the pointer
// through XInput 2, so its presses never arrive as core events).
struct XiDeviceEvent {
    uint8_t response_type;
    uint8_t extension;
    uint16_t sequence;
    uint32_t length;
    uint16_t event_type;
    uint16_t deviceid;
    uint32_t time;
    uint32_t detail;
    xcb_window_t root;
    xcb_window_t event;
};
constexpr uint16_t kXiButtonPress = 4;
constexpr uint16_t kXiButtonRelease = 5;

uint8_t XInputOpcode(xcb_connection_t* c)
{
    static const char name[] = "XInputExtension";
    xcb_query_extension_reply_t* reply
        = xcb_query_extension_reply(c, xcb_query_extension(c, sizeof name - 1, name), nullptr);
    const uint8_t opcode = reply && reply->present ? reply->major_opcode : 0;
    std::free(reply);
    return opcode;
}

bool ClickCallsModalBack(const QWindow* window);

// Qt keeps the press times only for presses on its own windows; a hotkey arrives on the root.
class UserTimeTracker : public QAbstractNativeEventFilter {
public:
    explicit UserTimeTracker(uint8_t xinput)
        : m_xinput(xinput)
    {
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t" || !message)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_KEY_PRESS || type == XCB_BUTTON_PRESS || type == XCB_BUTTON_RELEASE)
            m_time = static_cast<const xcb_key_press_event_t*>(message)->time;
        // A click on a window the modal one blocks; at the release, which ends the click.
        xcb_window_t clicked = XCB_NONE;
        if (type == XCB_BUTTON_RELEASE)
            clicked = static_cast<const xcb_button_release_event_t*>(message)->event;
        else if (type == XCB_GE_GENERIC && m_xinput)
            clicked = XiButton(static_cast<const XiDeviceEvent*>(message));
        if (clicked != XCB_NONE && ModalIsApplicationWide() && ClickCallsModalBack(WindowOf(clicked)))
            QMetaObject::invokeMethod(qApp, [] { BringBackModalWindow(); }, Qt::QueuedConnection);
        return false;
    }
    uint32_t m_time = XCB_CURRENT_TIME;

private:
    // The window of a button release. Both give the time: a window brought back at the
    // release must be newer than the focus the press gave.
    xcb_window_t XiButton(const XiDeviceEvent* event)
    {
        if (event->extension != m_xinput)
            return XCB_NONE;
        if (event->event_type == kXiButtonPress || event->event_type == kXiButtonRelease)
            m_time = event->time;
        return event->event_type == kXiButtonRelease ? event->event : XCB_NONE;
    }

    static bool ModalIsApplicationWide()
    {
        const QWidget* modal = QApplication::activeModalWidget();
        return modal && modal->windowModality() == Qt::ApplicationModal;
    }

    static QWindow* WindowOf(xcb_window_t id)
    {
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->handle() && static_cast<xcb_window_t>(w->winId()) == id)
                return w;
        return nullptr;
    }

    uint8_t m_xinput; // the extension's opcode; 0 without it
};

bool ClickCallsModalBack(const QWindow* window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!window || !modal || QApplication::activePopupWidget())
        return false;
    // The modal window's own popups and dialogs are its business.
    for (const QWindow* w = window; w; w = w->transientParent())
        if (w == modal->windowHandle())
            return false;
    return true;
}

// A click on a window the modal one leaves usable (a note beside the options sheet) reaches
// Qt: brought back at its release, after the window's own activation at the press.
class MinimisedModalClickFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && watched->isWidgetType()) {
            const QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->isMinimized()
                && ClickCallsModalBack(static_cast<QWidget*>(watched)->window()->windowHandle()))
                BringBackModalWindow();
        }
        return false;
    }
};

UserTimeTracker* Tracker()
{
    static UserTimeTracker* tracker = [] {
        auto* t = new UserTimeTracker(XInputOpcode(Connection()));
        QCoreApplication::instance()->installNativeEventFilter(t);
        qApp->installEventFilter(new MinimisedModalClickFilter(qApp));
        return t;
    }();
    return tracker;
}

// `byUser`: the request carries the user's own click, which the window manager must not
// weigh against the focus the click itself gave (source 2, as a pager's).
void RequestActivation(xcb_connection_t* c, QWidget* widget, uint32_t time, bool byUser = false)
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
    event.data.data32[0] = byUser ? 2 : 1; // a user's or an application's request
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

bool BringBackModalWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    if (modal->isMinimized())
        modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
    modal->show();
    modal->raise();
    xcb_connection_t* c = Connection();
    if (!c)
        modal->activateWindow();
    else
        // An iconified window is never exposed: the window manager, which still manages it,
        // is asked at once and maps it again.
        RequestActivation(c, modal, Tracker()->m_time, true);
    return true;
}
