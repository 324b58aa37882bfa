// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QObject;

// SIGTERM, SIGHUP and SIGINT run the handler on the user-interface thread (self-pipe).
void InstallExitSignals(QObject* context, std::function<void()> handler);
