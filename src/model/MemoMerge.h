// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "CMemo.h"
#include "CMemoStl.h"
#include "RecordMerge.h"

// The memo and style lists merged with RecordMerge: notes pair by position and size, then by
// their first line; styles by their title.
MergeResult MergeMemos(const std::vector<CMemo>& base, const std::vector<const CMemo*>& ours,
    const std::vector<CMemo>& theirs, const MergeOptions& options = {});
MergeResult MergeStyles(const std::vector<CMemoStl>& base, const std::vector<const CMemoStl*>& ours,
    const std::vector<CMemoStl>& theirs, bool unionOnly = false);

// Another version of a note beside ours: offset by offset pixels right and down, its text led
// by the line "（別の版 stamp）" (stamp "yyyy/mm/dd hh:mm"), so the user sees which is which.
CMemo OtherVersionOf(const CMemo& theirs, const std::string& stamp, int offset);
// The style kept beside ours under the title "<title>（別の版）".
CMemoStl OtherVersionOf(const CMemoStl& theirs);

// The merged lists as records (no owners), in the order of the result.
std::vector<CMemo> MergedMemos(const MergeResult& result, const std::vector<const CMemo*>& ours,
    const std::vector<CMemo>& theirs, const std::string& stamp, int offset);
std::vector<CMemoStl> MergedStyles(
    const MergeResult& result, const std::vector<const CMemoStl*>& ours, const std::vector<CMemoStl>& theirs);
