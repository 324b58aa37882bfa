#pragma once

#include <string>

namespace utf8 {

// Appends the UTF-8 bytes of the code point cp (at most U+10FFFF).
void Append(std::string& out, char32_t cp);

} // namespace utf8
