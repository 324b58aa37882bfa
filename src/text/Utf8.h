#pragma once

#include <string>
#include <string_view>

namespace utf8 {

// Appends the UTF-8 bytes of the code point cp (at most U+10FFFF).
void Append(std::string& out, char32_t cp);

// True when every byte belongs to a well-formed UTF-8 sequence (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool IsValid(std::string_view bytes);

} // namespace utf8
