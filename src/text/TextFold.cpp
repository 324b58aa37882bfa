// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFold.h"

namespace {

// U+FF61..U+FF9F in order: punctuation, then the katakana, then the two sound marks.
constexpr char16_t kHalfWidth[] = {
    0x3002,
    0x300C,
    0x300D,
    0x3001,
    0x30FB,
    0x30F2,
    0x30A1,
    0x30A3,
    0x30A5,
    0x30A7,
    0x30A9,
    0x30E3,
    0x30E5,
    0x30E7,
    0x30C3,
    0x30FC,
    0x30A2,
    0x30A4,
    0x30A6,
    0x30A8,
    0x30AA,
    0x30AB,
    0x30AD,
    0x30AF,
    0x30B1,
    0x30B3,
    0x30B5,
    0x30B7,
    0x30B9,
    0x30BB,
    0x30BD,
    0x30BF,
    0x30C1,
    0x30C4,
    0x30C6,
    0x30C8,
    0x30CA,
    0x30CB,
    0x30CC,
    0x30CD,
    0x30CE,
    0x30CF,
    0x30D2,
    0x30D5,
    0x30D8,
    0x30DB,
    0x30DE,
    0x30DF,
    0x30E0,
    0x30E1,
    0x30E2,
    0x30E4,
    0x30E6,
    0x30E8,
    0x30E9,
    0x30EA,
    0x30EB,
    0x30EC,
    0x30ED,
    0x30EF,
    0x30F3,
    0x3099,
    0x309A,
};

// Half-width ﾞ and ﾟ map to these through the last two table entries, so they join a letter in the
// same way as combining marks already in the text.
constexpr char32_t kVoiced = 0x3099;
constexpr char32_t kSemiVoiced = 0x309A;

// Width goes first so that the later tests see the folded character: full-width Ａ (U+FF21) loses
// 0xFEE0, becomes 'A', and then 'a'.
char32_t FoldOne(char32_t c)
{
    if (c >= 0xFF01 && c <= 0xFF5E)
        c -= 0xFF01 - 0x21;
    else if (c == 0x3000)
        c = 0x20;
    else if (c >= 0xFF61 && c <= 0xFF9F)
        c = kHalfWidth[c - 0xFF61];
    if (c >= 'A' && c <= 'Z')
        return c + ('a' - 'A');
    // Hiragana lie 0x60 below their katakana: U+3042 gives U+30A2. The marks U+3099 and U+309A
    // fall between the two ranges and must stay unshifted for Compose.
    if ((c >= 0x3041 && c <= 0x3096) || c == 0x309D || c == 0x309E)
        return c + 0x60;
    return c;
}

// The precomposed katakana for base + mark, or 0.
char32_t Compose(char32_t base, char32_t mark)
{
    // カ..チ sit on odd code points, ツ テ ト after the small ッ on even ones.
    const bool kaToTo = (base >= 0x30AB && base <= 0x30C1 && base % 2 == 1) || base == 0x30C4
        || base == 0x30C6 || base == 0x30C8;
    // This row runs plain, voiced, semi-voiced, so each third code point from U+30CF is a base.
    const bool haToHo = base >= 0x30CF && base <= 0x30DB && (base - 0x30CF) % 3 == 0;
    if (mark == kVoiced) {
        if (kaToTo || haToHo)
            return base + 1;
        switch (base) {
        case 0x30A6:
            return 0x30F4;
        case 0x30EF:
            return 0x30F7;
        case 0x30F2:
            return 0x30FA;
        case 0x30FD:
            return 0x30FE;
        default:
            return 0;
        }
    }
    // 0 makes the caller keep the mark as a character of its own.
    return mark == kSemiVoiced && haToHo ? base + 2 : 0;
}

} // namespace

std::u32string FoldForSearch(std::u32string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        c = FoldOne(c);
        // The base is the last character already folded, so か followed by U+3099 becomes カ and
        // then ガ. A composed letter is no base, so a second mark stays separate.
        if ((c == kVoiced || c == kSemiVoiced) && !out.empty())
            if (const char32_t composed = Compose(out.back(), c)) {
                out.back() = composed;
                continue;
            }
        out.push_back(c);
    }
    return out;
}

bool ContainsFolded(std::u32string_view haystack, std::u32string_view needle)
{
    // Folding can shorten a text, so a position found here would not fit the original; the answer
    // is a plain yes or no.
    return FoldForSearch(haystack).find(FoldForSearch(needle)) != std::u32string::npos;
}
