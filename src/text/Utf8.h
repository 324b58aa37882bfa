// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace utf8 {

// Appends the UTF-8 bytes of the code point cp (at most U+10FFFF).
void Append(std::string& out, char32_t cp);

// The code point of one well-formed sequence (as IsValid accepts it).
char32_t Decode(std::string_view sequence);

// True when every byte belongs to a well-formed UTF-8 sequence (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool IsValid(std::string_view bytes);

} // namespace utf8
