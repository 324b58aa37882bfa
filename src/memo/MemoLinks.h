#pragma once

#include <QByteArray>
#include <string>

// "~tmp.url" in the data directory: the Internet shortcut of the last opened address.
std::string ShortcutFilePath();
// Creates or overwrites it with the address (CP932); false when it cannot be written.
bool WriteShortcutFile(const std::string& url);
// The address (CP932) as the browser gets it: escapes already in it stay, every byte that
// cannot stand in an address is percent-encoded (a lone "%" too, Japanese as UTF-8).
QByteArray BrowserAddress(const std::string& url);
