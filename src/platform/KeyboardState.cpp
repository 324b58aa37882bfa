// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardState.h"

#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

KeyboardLocks QueryKeyboardLocks()
{
    KeyboardLocks locks;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return locks;
    xcb_get_keyboard_control_reply_t* reply
        = xcb_get_keyboard_control_reply(c, xcb_get_keyboard_control(c), nullptr);
    if (!reply)
        return locks;
    // The keyboard's LEDs 1..5 as the X keyboard maps its indicators.
    const uint32_t leds = reply->led_mask;
    std::free(reply);
    locks.known = true;
    locks.caps = leds & (1u << 0);
    locks.num = leds & (1u << 1);
    locks.scroll = leds & (1u << 2);
    locks.kana = leds & (1u << 4);
    // Servers without keyboard LEDs still keep the locked Caps Lock modifier.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (screen) {
        if (xcb_query_pointer_reply_t* p
            = xcb_query_pointer_reply(c, xcb_query_pointer(c, screen->root), nullptr)) {
            locks.caps = locks.caps || (p->mask & XCB_MOD_MASK_LOCK);
            std::free(p);
        }
    }
    return locks;
}
