// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConflictCopies.h"

#include <regex>

namespace {

// Tests a file name against one regular expression built from the data file's name. Escaped puts a
// backslash before regex metacharacters, so that the dot in ".dat" matches only a dot.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
            out += '\\';
        out += c;
    }
    return out;
}

} // namespace

bool IsConflictCopyName(const std::string& fileName, const std::string& dataFile)
{
    // The marker sits between stem and extension; without a dot it ends the name.
    const std::size_t dot = dataFile.rfind('.');
    const std::string stem = Escaped(dot == std::string::npos ? dataFile : dataFile.substr(0, dot));
    const std::string ext = dot == std::string::npos ? std::string() : Escaped(dataFile.substr(dot));
    const std::regex pattern(stem
        + "(\\.sync-conflict-[0-9]{8}-[0-9]{6}-[0-9A-Z]{7}"
          "| \\(conflicted copy [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{6}\\)"
          "| \\([^()/]*conflicted copy [0-9]{4}-[0-9]{2}-[0-9]{2}\\)( \\([0-9]+\\))?)"
        + ext);
    // The whole name must match, so extra text before or after rules it out.
    return std::regex_match(fileName, pattern);
}
