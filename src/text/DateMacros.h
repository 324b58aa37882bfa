// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "COleDateTime.h"

class VisibleExtent;

// Day-count texts (CP932) used for date macros.
struct MacroTexts {
    std::string rest; // future date, "@" = days
    std::string today; // the current date
    std::string pass; // past date
};

// Most replacements one expansion makes; the rest of the text is left as it is.
inline constexpr int kMaxMacroReplacements = 1000;

// Expands the brace macros of text at now. Returns true when the text holds a macro.
// With out == nullptr it only tests and stops at the first macro. With an extent, out gets only
// the front of the expansion that the extent can show, and the macros after it stay unexpanded.
bool ExpandMacros(const std::string& text, std::string* out, const COleDateTime& now, const MacroTexts& texts,
    VisibleExtent* extent = nullptr);
