// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowCovering.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <unordered_map>
#include <xcb/xcb.h>

namespace {

// The events Qt's xcb plugin selects on a top-level window, plus the visibility changes.
constexpr uint32_t kEventMask = XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY
    | XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_FOCUS_CHANGE | XCB_EVENT_MASK_KEY_PRESS
    | XCB_EVENT_MASK_KEY_RELEASE | XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE
    | XCB_EVENT_MASK_BUTTON_MOTION | XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW
    | XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_VISIBILITY_CHANGE;

// Holds one callback per X window id, filled by WatchCovering. It sees every X event of the
// application, so it leaves early for other kinds and returns false to let Qt handle the event as
// well.
class CoveringFilter : public QAbstractNativeEventFilter {
public:
    std::unordered_map<xcb_window_t, std::function<void(bool)>> m_watched;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY)
            return false;
        const auto* notify = reinterpret_cast<const xcb_visibility_notify_event_t*>(event);
        const auto it = m_watched.find(notify->window);
        // A partly covered window counts as not covered. Going from partly covered to clear
        // therefore calls back with false twice in a row, and callbacks must bear repeats.
        if (it != m_watched.end())
            it->second(notify->state == XCB_VISIBILITY_FULLY_OBSCURED);
        return false;
    }
};

CoveringFilter* Filter()
{
    // Made and installed at the first call, which needs the application object; it is never
    // deleted.
    static CoveringFilter* filter = [] {
        auto* f = new CoveringFilter;
        QCoreApplication::instance()->installNativeEventFilter(f);
        return f;
    }();
    return filter;
}

} // namespace

void WatchCovering(QWidget* window, std::function<void(bool covered)> changed)
{
    // Without this test winId() below would create the native window too early.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->testAttribute(Qt::WA_WState_Created))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    CoveringFilter* filter = Filter();
    // Watching the same window again replaces its callback.
    filter->m_watched[id] = std::move(changed);
    // The id is captured by value for use while the widget is being destroyed. The entry must go,
    // as the X server may give the id to a later window.
    QObject::connect(window, &QObject::destroyed, [filter, id] { filter->m_watched.erase(id); });
    // This replaces the client's whole event selection on the window. With the visibility bit
    // alone, Qt would stop getting keys, clicks and exposures here.
    xcb_change_window_attributes(c, id, XCB_CW_EVENT_MASK, &kEventMask);
    xcb_flush(c);
}
