// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoreText.h"

#include <algorithm>
#include <mutex>

namespace {

// Expands %1 to %9 in a template and records each distinct template in one process-wide list, of
// which FilledCoreTemplates returns a copy. s_mutex guards the list in both functions.
std::mutex s_mutex;
std::vector<std::string> s_templates;

} // namespace

std::string FillCoreText(const char* templ, std::initializer_list<std::string> args)
{
    const std::string text = templ;
    {
        const std::lock_guard lock(s_mutex);
        if (std::find(s_templates.begin(), s_templates.end(), text) == s_templates.end())
            s_templates.push_back(text);
    }
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // Below '1' this wraps to a huge index, which the conditions below reject. "%3" with two
        // arguments stays as written.
        const std::size_t index = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
            out += args.begin()[index];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<std::string> FilledCoreTemplates()
{
    const std::lock_guard lock(s_mutex);
    return s_templates;
}
