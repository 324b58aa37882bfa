// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Hands an address or a file to the desktop's default program, never through a shell. An
// address goes with its host in IDNA form and the rest percent-encoded as UTF-8, whether given
// as characters or as UTF-8 escapes; one that cannot be parsed is not opened, never taken for a
// file. False when nothing was opened.
bool ShellOpen(const QString& urlOrPath);
