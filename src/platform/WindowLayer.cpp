// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowLayer.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

namespace {

// Sets where a top-level window stands: its layer, its workspace and its absence from the taskbar.
// SetSkipTaskbar and SetOnAllDesktops get the connection here and do nothing without one; they
// write a property while the window is not yet shown and send the window manager a message
// afterwards. The layer lives only in Qt's window flags, which SetWindowLayer writes and
// WindowLayer reads back, also for SetSkipTaskbar.
xcb_connection_t* X11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// These index both the names and the atoms in Atoms(), so the order there must match. AtomCount
// stays last, as it gives the array size.
enum AtomId { NetWmState, SkipTaskbar, SkipPager, Above, Below, Desktop, CurrentDesktop, AtomCount };

// Interned once for the connection, all in one batch.
const xcb_atom_t* Atoms(xcb_connection_t* c)
{
    static xcb_atom_t atoms[AtomCount] = {};
    static bool interned = false;
    if (!interned) {
        static const char* const names[AtomCount]
            = { "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
                  "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_BELOW", "_NET_WM_DESKTOP", "_NET_CURRENT_DESKTOP" };
        xcb_intern_atom_cookie_t cookies[AtomCount];
        // All requests go out before the first reply is awaited, so seven names cost about one
        // round trip instead of seven.
        for (int i = 0; i < AtomCount; ++i)
            cookies[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(names[i])), names[i]);
        for (int i = 0; i < AtomCount; ++i) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookies[i], nullptr);
            // A failed name stays XCB_ATOM_NONE for the rest of the run, since the batch is not
            // repeated; callers test for it before use.
            atoms[i] = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
            free(reply);
        }
        interned = true;
    }
    return atoms;
}

// Platforms without a real window stack skip raising and lowering.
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
    const xcb_atom_t* atom = Atoms(c);
    if (atom[NetWmState] == XCB_ATOM_NONE || atom[SkipTaskbar] == XCB_ATOM_NONE
        || atom[SkipPager] == XCB_ATOM_NONE)
        return;

    if (!window->windowHandle()->isVisible()) {
        // Not yet mapped: the window manager reads the property when it takes the window, and
        // Qt merges its own states into it on the map. Written whole, nothing read back.
        std::vector<xcb_atom_t> atoms { atom[SkipTaskbar], atom[SkipPager] };
        // Replacing the property drops whatever it held, so the layer has to be written along with
        // the skip states. Otherwise a window put on top before its first show would lose that
        // state.
        const int layer = WindowLayer(window);
        if (layer == 1 && atom[Above] != XCB_ATOM_NONE)
            atoms.push_back(atom[Above]);
        else if (layer == 2 && atom[Below] != XCB_ATOM_NONE)
            atoms.push_back(atom[Below]);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, atom[NetWmState], XCB_ATOM_ATOM, 32,
            static_cast<uint32_t>(atoms.size()), atoms.data());
        return;
    }

    // Already managed: ask the window manager.
    xcb_client_message_event_t ev = {};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = win;
    ev.type = atom[NetWmState];
    ev.data.data32[0] = 1; // add
    // One message can carry two states, so both are added in a single request.
    ev.data.data32[1] = atom[SkipTaskbar];
    ev.data.data32[2] = atom[SkipPager];
    ev.data.data32[3] = 1; // from an application
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Sent to the root with both substructure masks, which is where a window manager listens for
    // such requests.
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&ev));
    // Requests are buffered; without the flush this one could wait until something else sends the
    // buffer.
    xcb_flush(c);
}

void SetOnAllDesktops(QWidget* window, bool all)
{
    xcb_connection_t* c = X11Connection();
    if (!c || !window->windowHandle())
        return;
    const xcb_window_t win = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t desktop = Atoms(c)[Desktop];
    if (desktop == XCB_ATOM_NONE)
        return;
    constexpr uint32_t kAllDesktops = 0xFFFFFFFF;
    // Before the map the property can be set directly; later the window manager keeps it and has
    // to be asked.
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
    // Leaving all desktops needs a definite number, so the window goes to the workspace now in
    // view: index 2 when the third is shown.
    if (!all) {
        const xcb_atom_t current = Atoms(c)[CurrentDesktop];
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, current, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        // Accepts exactly one 32-bit value. With anything else the target is unknown and the
        // window stays where it is.
        const bool ok = reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4;
        if (ok)
            target = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // Freed only after the value is copied, because the value pointer leads into the reply.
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

// Layer 1 is on top, 2 at the bottom, and other values are plain. Both hints are cleared first, so
// a change from 1 to 2 never leaves the two set together.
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
        // Before the native window exists there is no handle, and the widget's flags alone hold
        // the layer until it is created.
        if (QWindow* handle = window->windowHandle())
            handle->setFlags(flags);
    }
    // Runs even when the flags did not change, so setting the same layer again still moves the
    // window to the front or back.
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
