// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

// Opens or closes the desktop input method where the running framework offers that over
// D-Bus (fcitx5). Elsewhere, and without a session bus, nothing happens.
//
// fcitx switches the input context that has its focus, which may still be the previously
// focused program's for a moment after one of our windows got the focus. So this acts only
// once fcitx reports the focused context as this program's: asked at once, then again after
// a few short delays, then given up. Asynchronous; `done(true)` when this call switched the
// state, `done(false)` otherwise. Nothing is called once `context` is gone.
void SetInputMethodOpenWhenFocused(bool open, QObject* context, std::function<void(bool switched)> done);

// Switches the input method off at once, for a window that still has the focus and switched
// it on itself.
void CloseInputMethod();
