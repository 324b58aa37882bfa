#pragma once

// Opens or closes the desktop input method of the focused input context, where the running
// framework offers that over D-Bus (fcitx5). Elsewhere, and without a session bus, nothing.
// Asynchronous: returns at once and never reports a failure.
void SetInputMethodOpen(bool open);
