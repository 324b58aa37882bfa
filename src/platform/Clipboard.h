// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The desktop clipboard's plain text, as CP932 bytes through the codec: no character is lost.
bool ClipboardHasText();
bool GetClipboardText(std::string& cp932);
void SetClipboardText(const std::string& cp932);
