// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateMacros.h"

#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "Cp932.h"
#include "DateFormat.h"
#include "DateParser.h"
#include "VisibleExtent.h"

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

std::string MacroReplacement(
    const std::string& contents, const COleDateTime& now, const COleDateTime& today, const MacroTexts& texts)
{
    COleDateTime date;
    if (ParseDate(contents, date))
        return DayCountText(today, date, texts);
    std::string format = contents;
    ExpandDateCodes(format, now);
    return FormatDate(now, format);
}

// Thousands of notes full of the same macros ask for the same values within a second (the
// clock's step): each value is made once for the time and texts it was made for.
const std::string& TickReplacement(
    const std::string& contents, const COleDateTime& now, const COleDateTime& today, const MacroTexts& texts)
{
    struct Cache {
        COleDateTime now { 0.0, COleDateTime::null };
        MacroTexts texts;
        std::unordered_map<std::string, std::string> values;
    };
    static thread_local Cache cache;
    constexpr std::size_t kMostValues = 256;
    if (cache.now.m_dt != now.m_dt || cache.now.m_status != now.m_status || cache.texts.rest != texts.rest
        || cache.texts.today != texts.today || cache.texts.pass != texts.pass || cache.values.size() >= kMostValues) {
        cache.now = now;
        cache.texts = texts;
        cache.values.clear();
    }
    auto [at, made] = cache.values.try_emplace(contents);
    if (made)
        at->second = MacroReplacement(contents, now, today, texts);
    return at->second;
}

} // namespace

// Each replacement goes back to the start of the working text, but nothing before the macro it
// replaced can match again: that prefix holds neither brace (the "{" was the first, the "}"
// after it was the first). So the prefix is final, and the text still to scan is the
// replacement followed by the rest, kept in one buffer with room in front, so that a
// replacement is put in place of the bytes it consumed instead of moving the whole rest.
bool ExpandMacros(
    const std::string& text, std::string* out, const COleDateTime& now, const MacroTexts& texts, VisibleExtent* extent)
{
    std::string done;
    std::string buffer = text;
    std::size_t head = 0; // the text still to scan is buffer[head..]
    bool found = false;
    const COleDateTime today = now.DateOnly();
    // The front is final, so the extent reads it as it grows and the work stops at the cut.
    std::size_t scanned = 0;
    auto reachesCut = [&] {
        if (!extent)
            return false;
        const std::size_t cut = extent->Scan(done, scanned);
        scanned = done.size();
        if (cut == cp932::npos)
            return false;
        done.resize(cut);
        return true;
    };
    for (int replacements = 0; replacements < kMaxMacroReplacements; ++replacements) {
        const std::string_view rest = std::string_view(buffer).substr(head);
        std::size_t d = cp932::npos;
        std::size_t e = cp932::npos;
        // The first "}" anywhere, even before the "{": a stray one ends the search.
        for (std::size_t i = 0; i < rest.size(); i += cp932::CharLength(rest, i)) {
            if (rest[i] == '}') {
                e = i;
                break;
            }
            if (rest[i] == '{' && d == cp932::npos)
                d = i;
        }
        if (d == cp932::npos || e == cp932::npos || e < d + 2)
            break;
        found = true;
        if (!out)
            break;
        done.append(rest.substr(0, d));
        if (reachesCut()) {
            *out = std::move(done);
            return found;
        }
        const std::string replacement
            = TickReplacement(std::string(rest.substr(d + 1, e - d - 1)), now, today, texts);
        head += e + 1;
        if (replacement.size() <= head) {
            head -= replacement.size();
            buffer.replace(head, replacement.size(), replacement);
        } else {
            // Room in front as large as what is left, so that growing stays linear overall.
            const std::size_t left = buffer.size() - head;
            std::string grown(left + replacement.size(), '\0');
            grown += replacement;
            grown.append(buffer, head, left);
            buffer = std::move(grown);
            head = left + replacement.size();
        }
    }
    if (out) {
        done.append(buffer, head, std::string::npos);
        reachesCut();
        *out = std::move(done);
    }
    return found;
}
