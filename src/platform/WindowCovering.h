// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// Tells when a shown top-level window becomes wholly covered by others or comes out again, as
// the X server reports it. Qt's xcb plugin counts every mapped window as exposed and paints
// covered ones as well; a window that changes every second can wait while nobody sees it.
// Without X (or a compositing desktop, where nothing counts as covered) nothing is reported.
// Call once the window has its native window (from its first show event).
void WatchCovering(QWidget* window, std::function<void(bool covered)> changed);
