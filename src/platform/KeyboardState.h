// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lock keys' indicators of the X keyboard. known is false where the platform has no
// X connection (offscreen, Wayland without XWayland); then every flag is false.
struct KeyboardLocks {
    bool known = false;
    bool caps = false;
    bool num = false;
    bool scroll = false;
    bool kana = false;
};

KeyboardLocks QueryKeyboardLocks();
