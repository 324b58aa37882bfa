#include "WindowLayer.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* X11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
}

bool HasWindowStack()
{
    const QString name = QGuiApplication::platformName();
    return name != QLatin1String("offscreen") && name != QLatin1String("minimal");
}

} // namespace

void SetSkipTaskbar(QWidget* window)
{
    xcb_connection_t* c = X11Connection();
    if (!c || !window->windowHandle())
        return;
    const xcb_window_t win = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
    const xcb_atom_t skip[2] = { Atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), Atom(c, "_NET_WM_STATE_SKIP_PAGER") };
    if (state == XCB_ATOM_NONE || skip[0] == XCB_ATOM_NONE || skip[1] == XCB_ATOM_NONE)
        return;

    // Not yet mapped: the property itself is read when the window manager takes the window.
    // Qt merges its own states into what it finds there.
    xcb_get_property_reply_t* reply
        = xcb_get_property_reply(c, xcb_get_property(c, 0, win, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
    std::vector<xcb_atom_t> atoms;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        atoms.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    for (xcb_atom_t a : skip)
        if (std::find(atoms.begin(), atoms.end(), a) == atoms.end())
            atoms.push_back(a);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, state, XCB_ATOM_ATOM, 32,
        static_cast<uint32_t>(atoms.size()), atoms.data());

    // Already managed: ask the window manager.
    xcb_client_message_event_t ev = {};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = win;
    ev.type = state;
    ev.data.data32[0] = 1; // add
    ev.data.data32[1] = skip[0];
    ev.data.data32[2] = skip[1];
    ev.data.data32[3] = 1; // from an application
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
}

void SetOnAllDesktops(QWidget* window, bool all)
{
    xcb_connection_t* c = X11Connection();
    if (!c || !window->windowHandle())
        return;
    const xcb_window_t win = static_cast<xcb_window_t>(window->winId());
    // Interned once: this runs before every map of every note.
    static const xcb_atom_t desktop = Atom(c, "_NET_WM_DESKTOP");
    if (desktop == XCB_ATOM_NONE)
        return;
    constexpr uint32_t kAllDesktops = 0xFFFFFFFF;
    if (!window->testAttribute(Qt::WA_Mapped)) {
        // Without the property the window manager puts the window on the current workspace.
        if (all)
            xcb_change_property(
                c, XCB_PROP_MODE_REPLACE, win, desktop, XCB_ATOM_CARDINAL, 32, 1, &kAllDesktops);
        else
            xcb_delete_property(c, win, desktop);
        xcb_flush(c);
        return;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    uint32_t target = kAllDesktops;
    if (!all) {
        const xcb_atom_t current = Atom(c, "_NET_CURRENT_DESKTOP");
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, current, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        const bool ok = reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4;
        if (ok)
            target = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
        free(reply);
        if (!ok)
            return;
    }
    xcb_client_message_event_t ev = {};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = win;
    ev.type = desktop;
    ev.data.data32[0] = target;
    ev.data.data32[1] = 1; // from an application
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
}

void SetWindowLayer(QWidget* window, int layer)
{
    Qt::WindowFlags flags = window->windowFlags() & ~(Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint);
    if (layer == 1)
        flags |= Qt::WindowStaysOnTopHint;
    else if (layer == 2)
        flags |= Qt::WindowStaysOnBottomHint;
    if (flags != window->windowFlags()) {
        // setWindowFlags would recreate the native window; these two change it in place.
        window->overrideWindowFlags(flags);
        if (QWindow* handle = window->windowHandle())
            handle->setFlags(flags);
    }
    if (layer == 2)
        LowerWindow(window);
    else
        RaiseWindow(window);
}

int WindowLayer(const QWidget* window)
{
    const Qt::WindowFlags flags = window->windowFlags();
    if (flags & Qt::WindowStaysOnTopHint)
        return 1;
    if (flags & Qt::WindowStaysOnBottomHint)
        return 2;
    return 0;
}

void RaiseWindow(QWidget* window)
{
    if (HasWindowStack())
        window->raise();
}

void LowerWindow(QWidget* window)
{
    if (HasWindowStack())
        window->lower();
}
