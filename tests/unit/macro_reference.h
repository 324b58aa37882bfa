// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdlib>
#include <string>

#include "text/Cp932.h"
#include "text/DateFormat.h"
#include "text/DateMacros.h"
#include "text/DateParser.h"

// The plain form of the expansion, which searches the whole text again after every
// replacement. Slow, but obviously right: the fast one must give the same results.
inline bool ExpandMacrosByRescanning(
    const std::string& text, std::string* out, const COleDateTime& now, const MacroTexts& texts)
{
    std::string work = text;
    bool found = false;
    const COleDateTime today = now.DateOnly();
    // A replacement can bring in new braces, and the search starts from the front each time, so a
    // text that reproduces its own macro would loop forever without this limit.
    for (int replacements = 0; replacements < kMaxMacroReplacements; ++replacements) {
        const std::size_t d = cp932::FindChar(work, '{');
        const std::size_t e = cp932::FindChar(work, '}');
        // At least one character must stand between the braces: "{}" gives d = 0, e = 1 and stops.
        // So does "}{a}", because the first closing brace comes before the opening one.
        if (d == cp932::npos || e == cp932::npos || e < d + 2)
            break;
        found = true;
        // With a null out the caller only asks whether a macro is present.
        if (!out)
            break;
        std::string contents = work.substr(d + 1, e - d - 1);
        std::string replacement;
        COleDateTime date;
        if (ParseDate(contents, date)) {
            if (today.GetYear() >= 0) {
                const long long days = static_cast<long long>(std::trunc(today.DaysSince(date)));
                // A positive count means the date has passed. The template carries the meaning, so
                // the sign is dropped when the number replaces the first '@'.
                const std::string& tmpl = days == 0 ? texts.today : days > 0 ? texts.pass : texts.rest;
                const std::size_t at = cp932::FindChar(tmpl, '@');
                replacement = at == cp932::npos
                    ? tmpl
                    : tmpl.substr(0, at) + std::to_string(std::llabs(days)) + tmpl.substr(at + 1);
            }
        } else {
            ExpandDateCodes(contents, now);
            replacement = FormatDate(now, contents);
        }
        work.replace(d, e + 1 - d, replacement);
    }
    if (out)
        *out = std::move(work);
    return found;
}
