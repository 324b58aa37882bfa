// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharRef.h"

#include <string_view>

#include "Cp932.h"
#include "Utf8.h"

namespace cp932 {
namespace {

constexpr std::string_view kOpen = "&#x";
constexpr char32_t kAmpersand = 0x26;

std::string Reference(char32_t cp)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    do {
        hex.insert(hex.begin(), digits[cp & 0xf]);
        cp >>= 4;
    } while (cp != 0);
    return std::string(kOpen) + hex + ";";
}

int UpperHexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Parses "#x" + upper-case hex without leading zeros (at most six digits) + ";" at s[j]: its
// length with the code point, or 0.
std::size_t ParseAfterAmpersand(std::string_view s, std::size_t j, char32_t& cp)
{
    if (s.compare(j, 2, "#x") != 0)
        return 0;
    const std::size_t first = j + 2;
    std::size_t k = first;
    cp = 0;
    for (; k < s.size() && k - first <= 6; ++k) {
        const int d = UpperHexDigit(s[k]);
        if (d < 0)
            break;
        if (k == first && d == 0)
            return 0;
        cp = cp * 16 + static_cast<char32_t>(d);
    }
    if (k == first || k - first > 6 || k >= s.size() || s[k] != ';')
        return 0;
    return k + 1 - j;
}

// Whether an "&" followed by s[j..] reads as a reference: one to a character CP932 cannot
// hold, or an escaped "&" whose own "&#x..." reads as one. The chain holds no "&", so each
// "&" of a text looks at bytes no other one looks at.
bool ReadsAsReference(std::string_view s, std::size_t j)
{
    char32_t cp = 0;
    for (std::size_t n; (n = ParseAfterAmpersand(s, j, cp)) != 0; j += n) {
        if (cp != kAmpersand)
            return cp <= 0x10ffff && !(cp >= 0xd800 && cp <= 0xdfff) && !Holds(cp);
    }
    return false;
}

} // namespace

std::size_t ReferenceLength(std::string_view s, std::size_t i)
{
    if (i >= s.size() || s[i] != '&')
        return 0;
    char32_t cp = 0;
    if (const std::size_t n = ParseAfterAmpersand(s, i + 1, cp))
        return n + 1;
    // Undecided only while everything after the "&" could still begin a reference.
    const std::string_view rest = s.substr(i + 1);
    if (rest.size() >= 2 + 6 + 1 || kOpen.substr(1).substr(0, rest.size()) != rest.substr(0, 2))
        return 0;
    for (std::size_t k = 2; k < rest.size(); ++k)
        if (UpperHexDigit(rest[k]) < 0 || (k == 2 && rest[k] == '0'))
            return 0;
    return npos;
}

std::string FromUtf8Escaped(const std::string& utf8)
{
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '&' && ReadsAsReference(utf8, i + 1))
            text += Reference(kAmpersand);
        else
            text += utf8[i];
    }
    return FromUtf8(text, Reference);
}

std::string ToUtf8Unescaped(const std::string& cp932)
{
    // "&" (0x26) is never the second byte of a two-byte character, and what follows it in a
    // reference is single bytes, so the text can be cut there.
    std::string out;
    std::size_t done = 0;
    for (std::size_t amp = cp932.find('&'); amp != std::string::npos; amp = cp932.find('&', amp + 1)) {
        if (!ReadsAsReference(cp932, amp + 1))
            continue;
        char32_t cp = 0;
        const std::size_t n = ParseAfterAmpersand(cp932, amp + 1, cp);
        out += ToUtf8Lossy(cp932.substr(done, amp - done));
        utf8::Append(out, cp);
        done = amp + 1 + n;
        amp = done - 1;
    }
    out += ToUtf8Lossy(cp932.substr(done));
    return out;
}

} // namespace cp932
