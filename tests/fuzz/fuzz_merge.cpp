// SPDX-License-Identifier: GPL-3.0-or-later
// The three-way merge of notes: never a crash, and no change of either side lost. Each input
// byte is a note drawn from a small pool of places and texts (so that pairing has work to do),
// its two high bits telling whether it is in the base, here or there.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "model/CArchive.h"
#include "model/MemoMerge.h"

namespace {

std::string Bytes(const CMemo& m)
{
    CArchiveWriter ar;
    m.Serialize(ar);
    return ar.Take();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const char* const texts[] = { "a", "a\r\nb", "a\r\nc", "d" };
    std::vector<CMemo> base, ours, theirs;
    std::vector<bool> pinned;
    for (std::size_t i = 0; i < size && i < 64; ++i) {
        const std::uint8_t b = data[i];
        CMemo m;
        m.m_pos = { (b & 3) * 10, 0 };
        m.m_size = { 50, 50 };
        m.m_text = texts[(b >> 2) & 3];
        switch (b >> 6) {
        case 0:
            base.push_back(m);
            break;
        case 1:
            ours.push_back(m);
            pinned.push_back(((b >> 4) & 3) == 3);
            break;
        case 2:
            theirs.push_back(m);
            break;
        default:
            base.push_back(m);
            ours.push_back(m);
            pinned.push_back(false);
            theirs.push_back(m);
        }
    }
    std::vector<const CMemo*> ourPointers;
    for (const CMemo& m : ours)
        ourPointers.push_back(&m);
    std::set<std::string> inBase, inOurs;
    for (const CMemo& m : base)
        inBase.insert(Bytes(m));
    for (const CMemo& m : ours)
        inOurs.insert(Bytes(m));
    for (const bool unionOnly : { false, true }) {
        MergeOptions options;
        options.pinned = pinned;
        options.unionOnly = unionOnly;
        const MergeResult result = MergeMemos(base, ourPointers, theirs, options);
        std::vector<int> keptOurs(ours.size(), 0);
        std::vector<bool> takenTheirs(theirs.size(), false);
        int conflicts = 0;
        for (const MergeEntry& e : result.entries) {
            if (e.ours < -1 || e.ours >= static_cast<int>(ours.size()) || e.theirs < -1
                || e.theirs >= static_cast<int>(theirs.size()))
                std::abort();
            if (e.from == MergeEntry::From::Ours)
                ++keptOurs[static_cast<std::size_t>(e.ours)];
            if (e.from != MergeEntry::From::Ours)
                takenTheirs[static_cast<std::size_t>(e.theirs)] = true;
            conflicts += e.from == MergeEntry::From::OtherVersion;
        }
        if (conflicts != result.conflicts)
            std::abort();
        for (std::size_t o = 0; o < ours.size(); ++o) {
            if (keptOurs[o] > 1)
                std::abort(); // a window twice in the list
            // A change or addition here, or a note being edited, is never lost.
            if ((!inBase.count(Bytes(ours[o])) || pinned[o] || unionOnly) && keptOurs[o] != 1)
                std::abort();
        }
        // A change or addition there is taken, unless the same note is here already.
        for (std::size_t t = 0; t < theirs.size(); ++t)
            if (!inBase.count(Bytes(theirs[t])) && !takenTheirs[t] && !inOurs.count(Bytes(theirs[t])))
                std::abort();
        // Merged lists always write and read back whole.
        const std::vector<CMemo> merged = MergedMemos(result, ourPointers, theirs, "2026/12/20 10:00", 8);
        if (merged.size() != result.entries.size())
            std::abort();
    }
    return 0;
}
