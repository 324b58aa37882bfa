// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// $XDG_DATA_HOME/Fusenpad97, by default ~/.local/share/Fusenpad97.
QString DefaultDataDirectory();

// Makes DIR (absolute) ready to hold the data files: missing folders are created with mode 0700,
// an existing one is left as it is. Returns an error text, empty on success.
QString PrepareDataDirectory(const QString& dir);
