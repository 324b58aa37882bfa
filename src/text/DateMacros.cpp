#include "DateMacros.h"

#include <cmath>
#include <cstdlib>

#include "Cp932.h"
#include "DateFormat.h"
#include "DateParser.h"

namespace {

std::string DayCountText(const COleDateTime& today, const COleDateTime& date, const MacroTexts& texts)
{
    // A clock without a calendar value shows nothing, as a format macro does.
    if (today.GetYear() < 0)
        return {};
    const double span = today.DaysSince(date);
    const long long days = static_cast<long long>(std::trunc(span));
    const std::string& tmpl = days == 0 ? texts.today : days > 0 ? texts.pass : texts.rest;
    const std::size_t at = cp932::FindChar(tmpl, '@');
    if (at == cp932::npos)
        return tmpl;
    return tmpl.substr(0, at) + std::to_string(std::llabs(days)) + tmpl.substr(at + 1);
}

} // namespace

bool ExpandMacros(const std::string& text, std::string* out, const COleDateTime& now, const MacroTexts& texts)
{
    std::string work = text;
    bool found = false;
    const COleDateTime today = now.DateOnly();
    for (int replacements = 0; replacements < kMaxMacroReplacements; ++replacements) {
        const std::size_t d = cp932::FindChar(work, '{');
        if (d == cp932::npos)
            break;
        // The first "}" anywhere, even before the "{": a stray one ends the search.
        const std::size_t e = cp932::FindChar(work, '}');
        if (e == cp932::npos || e < d + 2)
            break;
        found = true;
        if (!out)
            break;
        std::string contents = work.substr(d + 1, e - d - 1);
        std::string replacement;
        COleDateTime date;
        if (ParseDate(contents, date)) {
            replacement = DayCountText(today, date, texts);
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
