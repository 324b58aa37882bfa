#pragma once

#include <string>

// The desktop clipboard's plain text, as CP932 bytes. Characters CP932 cannot hold become "?".
bool ClipboardHasText();
bool GetClipboardText(std::string& cp932);
void SetClipboardText(const std::string& cp932);
