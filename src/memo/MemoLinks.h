#pragma once

#include <string>

// "~tmp.url" in the data directory: the Internet shortcut of the last opened address.
std::string ShortcutFilePath();
// Creates or overwrites it with the address (CP932); false when it cannot be written.
bool WriteShortcutFile(const std::string& url);
