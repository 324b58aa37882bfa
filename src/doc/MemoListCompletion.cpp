// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoListCompletion.h"

#include <utility>

namespace {
std::function<void()> s_complete;
}

void SetMemoListCompletion(std::function<void()> complete)
{
    s_complete = std::move(complete);
}

void CompleteMemoList()
{
    // Taken out first: completing may save (a damaged file's records), which asks again.
    if (auto complete = std::exchange(s_complete, nullptr))
        complete();
}
