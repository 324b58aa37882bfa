// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Notes must come back at their places and layers, which only X11 lets a client do: the program
// runs on Qt's xcb platform whatever QT_QPA_PLATFORM names (saying so on stderr). Returns false,
// after one line on stderr, when no X server answers on DISPLAY (or on the given display).
bool SelectXcbPlatform(const QByteArray& display);
