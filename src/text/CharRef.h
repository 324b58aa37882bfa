// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Note texts stay CP932 in the data files, so that old files keep their bytes and the Windows
// program reads every note; what CP932 cannot hold travels inside it as a numeric character
// reference.
//
// Encoding (UTF-8 to CP932):
//  - a character CP932 can hold is converted as before, the one-way ones included
//    (U+301C to 0x8160 and the like);
//  - any other character becomes "&#x" + its code point in upper-case hex without leading
//    zeros + ";" (U+20AC is "&#x20AC;", U+1F600 is "&#x1F600;");
//  - the "&" of every "&#x" in the text becomes "&#x26;", so "&#x41;" is kept as
//    "&#x26;#x41;";
//  - a malformed UTF-8 sequence is no character and becomes "?".
// Decoding (CP932 to UTF-8) takes back only what the encoder writes: "&#x" + upper-case hex
// without leading zeros + ";" naming either a code point that CP932 cannot hold, or "&" (26)
// when "#x" follows. Everything else, "&#x41;", "&#x20ac;", "&#x020AC;" or a cut "&#x20AC",
// stays literal text; bytes that are not CP932 become U+FFFD as before.
// So decoding then encoding gives back the bytes of any text the encoder wrote, and a file
// holding no "&#x" reads exactly as before.
namespace cp932 {

std::string FromUtf8Escaped(const std::string& utf8);
std::string ToUtf8Unescaped(const std::string& cp932);

} // namespace cp932
