// SPDX-License-Identifier: GPL-3.0-or-later
#include "Utf8.h"

namespace utf8 {

// The size of cp picks the length, and each byte after the lead carries six bits: U+3042 gives E3
// 81 82. A surrogate would be encoded as it stands, so callers have to replace it first.
void Append(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

char32_t Decode(std::string_view sequence)
{
    const auto lead = static_cast<unsigned char>(sequence[0]);
    // A single byte needs its own path, because the mask below would be 0x3f for length 1 and lose
    // bit 6. The sequence must not be empty.
    if (sequence.size() == 1)
        return lead;
    // Keeps the payload bits of the lead: for three bytes 0x7f >> 3 is 0x0f.
    char32_t cp = lead & (0x7f >> sequence.size());
    for (std::size_t k = 1; k < sequence.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(sequence[k]) & 0x3f);
    return cp;
}

bool IsValid(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        std::size_t n;
        // Four leads narrow it: E0 and F0 raise the low end to shut out overlong forms, ED lowers
        // the high end to shut out surrogates, and F4 to stop at U+10FFFF.
        unsigned char low = 0x80, high = 0xbf; // range of the second byte
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xc2 && c <= 0xdf) {
            n = 2;
        } else if (c >= 0xe0 && c <= 0xef) {
            n = 3;
            if (c == 0xe0)
                low = 0xa0;
            else if (c == 0xed)
                high = 0x9f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            n = 4;
            if (c == 0xf0)
                low = 0x90;
            else if (c == 0xf4)
                high = 0x8f;
        } else {
            // Stray continuation bytes, C0 and C1 (which could start just overlong forms) and F5
            // upwards.
            return false;
        }
        // Has to come before the reads below, which go up to bytes[i + n - 1].
        if (i + n > bytes.size())
            return false;
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        if (second < low || second > high)
            return false;
        for (std::size_t k = 2; k < n; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xc0) != 0x80)
                return false;
        }
        i += n;
    }
    return true;
}

} // namespace utf8
