// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Search folding: text that a Japanese reader takes for the same word compares equal.
// Full-width ASCII and the ideographic space become ASCII, ASCII letters lower case,
// half-width katakana (with a following voiced or semi-voiced mark) full-width katakana,
// hiragana katakana. Letters outside ASCII keep their case.
std::u32string FoldForSearch(std::u32string_view text);

// True when needle, folded, occurs in haystack, folded. An empty needle is in every text.
bool ContainsFolded(std::u32string_view haystack, std::u32string_view needle);
