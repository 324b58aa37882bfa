// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoWindows.h"

#include <unordered_map>

namespace {

// Keeps one program-wide map from a record's address to its window, created on first use. Linking
// a record again replaces its window, and unlinking an unknown record does nothing.
std::unordered_map<const CMemo*, CMemoWnd*>& Links()
{
    static std::unordered_map<const CMemo*, CMemoWnd*> links;
    return links;
}

} // namespace

void MemoWindows::Link(const CMemo* memo, CMemoWnd* window)
{
    Links()[memo] = window;
}

void MemoWindows::Unlink(const CMemo* memo)
{
    Links().erase(memo);
}

CMemoWnd* WindowOf(const CMemo* memo)
{
    const auto it = Links().find(memo);
    return it == Links().end() ? nullptr : it->second;
}
