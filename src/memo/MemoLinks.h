// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <string>

// The Internet shortcut of the last opened address, "~tmp-XXXXXX.url" in $XDG_RUNTIME_DIR (the
// data directory without one); empty before the first address was opened.
std::string ShortcutFilePath();
// Writes a new shortcut file with the address (CP932) in place of the previous one; false when
// it cannot be written.
bool WriteShortcutFile(const std::string& url);
// The address (CP932) as the browser gets it: escapes already in it stay, every byte that
// cannot stand in an address is percent-encoded (a lone "%" too, Japanese as UTF-8).
QByteArray BrowserAddress(const std::string& url);
// Removes the shortcut file, and the "~tmp.url" earlier versions left in the data directory.
void RemoveShortcutFile();
