// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Note texts stay CP932 in the data files, so that old files keep their bytes and the Windows
// program reads every note; what CP932 cannot hold travels inside it as a numeric character
// reference.
//
// A reference is "&#x" + the code point in upper-case hex without leading zeros + ";". It
// reads as a character only where the encoder writes one:
//  - it names a character CP932 cannot hold ("&#x20AC;" is U+20AC, "&#x1F600;" U+1F600), or
//  - it is "&#x26;" (an escaped "&") directly followed by "#x..." that, after an "&", would
//    itself read as a character in this way.
// Everything else is literal text: "&#x41;", "&#x20ac;", "&#x020AC;", a cut "&#x20AC", a lone
// "&#x26;", "&#x301C;" (a one-way character CP932 holds).
// Encoding (UTF-8 to CP932): a character CP932 can hold is converted as before, the one-way
// ones included (U+301C to 0x8160 and the like); any other becomes its reference; the "&" of a
// typed "&#x" becomes "&#x26;" where the text would otherwise read as a reference ("&#x20AC;"
// typed is kept as "&#x26;#x20AC;", "&#x41;" typed needs nothing); a malformed UTF-8 sequence
// is no character and becomes "?".
// Decoding (CP932 to UTF-8) reads the references above; bytes that are not CP932 become U+FFFD
// as before.
// So every text makes the round trip, and decoding then encoding gives back the bytes of any
// CP932 text (up to the characters CP932 itself stores twice): old files stay byte for byte,
// and a text without "&#x" converts exactly as before.
namespace cp932 {

std::string FromUtf8Escaped(const std::string& utf8);
std::string ToUtf8Unescaped(const std::string& cp932);

// The length of the reference "&#x...;" (as the encoder writes it) that starts at s[i],
// whether or not it reads as a character there; 0 when none starts there; npos when s ends
// before that can be told (a text read in pieces).
std::size_t ReferenceLength(std::string_view s, std::size_t i);

} // namespace cp932
