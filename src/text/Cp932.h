// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Character-aware helpers on CP932 (Shift-JIS) byte strings, and the conversion
// to and from UTF-8 (glibc iconv "CP932").
namespace cp932 {

constexpr std::size_t npos = std::string::npos;

// True for the first byte of a two-byte character.
bool IsLeadByte(unsigned char c);

// Bytes of the character at i (i < s.size()): 2 for a lead byte followed by a valid second
// byte, else 1. A lead byte without a valid second byte stands alone, as in the conversions.
std::size_t CharLength(std::string_view s, std::size_t i);

// First position >= from of the byte c that is not the second byte of a two-byte character.
std::size_t FindChar(const std::string& s, char c, std::size_t from = 0);
// First position >= from where needle starts on a character boundary.
std::size_t Find(const std::string& s, const std::string& needle, std::size_t from = 0);
// Removes trailing blanks, tabs, CR and LF, never cutting a two-byte character.
std::string TrimRight(const std::string& s);

// Strict conversion: false when a byte sequence is not valid CP932.
bool ToUtf8(const std::string& cp932, std::string& utf8);
// Lenient conversion: invalid bytes become U+FFFD.
std::string ToUtf8Lossy(const std::string& cp932);
// Characters CP932 cannot hold become "?".
std::string FromUtf8(const std::string& utf8);
// As FromUtf8, but a character CP932 cannot hold becomes unmappable(its code point); a
// malformed sequence is no character and still becomes "?".
std::string FromUtf8(const std::string& utf8, std::string (*unmappable)(char32_t));
// True when the code point converts to CP932 (the one-way mappings such as U+301C included).
bool Holds(char32_t cp);
// UTF-16 code units to CP932 (the wide-string form of the memo file); what CP932 cannot hold
// is kept as in a note (CharRef.h), a lone surrogate becomes "?".
std::string FromUtf16(const std::u16string& utf16);

} // namespace cp932
