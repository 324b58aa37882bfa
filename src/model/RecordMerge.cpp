// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordMerge.h"

#include <deque>
#include <map>

namespace {

enum class State { Same, Changed, Deleted };

struct Side {
    std::vector<int> match; // per base record: its index on this side, -1 when deleted
    std::vector<State> state; // per base record
    std::vector<int> baseOf; // per record of this side: its base record, -1 when added
};

// Pairs each base record with a record of the side: equal bytes first, then the same place,
// then the same first line, each in file order so that stacked copies pair in turn.
Side Pair(const std::vector<MergeItem>& base, const std::vector<MergeItem>& side)
{
    Side s;
    s.match.assign(base.size(), -1);
    s.state.assign(base.size(), State::Deleted);
    s.baseOf.assign(side.size(), -1);
    std::map<std::string, std::deque<int>> byBytes, byPlace, byLine;
    for (int i = 0; i < static_cast<int>(side.size()); ++i) {
        byBytes[side[i].bytes].push_back(i);
        byPlace[side[i].place].push_back(i);
        if (!side[i].firstLine.empty())
            byLine[side[i].firstLine].push_back(i);
    }
    const auto take = [&](std::map<std::string, std::deque<int>>& index, const std::string& key) {
        const auto it = index.find(key);
        if (it == index.end())
            return -1;
        while (!it->second.empty()) {
            const int i = it->second.front();
            it->second.pop_front();
            if (s.baseOf[i] < 0)
                return i;
        }
        return -1;
    };
    const auto link = [&](int b, int i, State state) {
        s.match[b] = i;
        s.state[b] = state;
        s.baseOf[i] = b;
    };
    for (int b = 0; b < static_cast<int>(base.size()); ++b)
        if (const int i = take(byBytes, base[b].bytes); i >= 0)
            link(b, i, State::Same);
    for (int b = 0; b < static_cast<int>(base.size()); ++b)
        if (s.match[b] < 0)
            if (const int i = take(byPlace, base[b].place); i >= 0)
                link(b, i, State::Changed);
    for (int b = 0; b < static_cast<int>(base.size()); ++b)
        if (s.match[b] < 0 && !base[b].firstLine.empty())
            if (const int i = take(byLine, base[b].firstLine); i >= 0)
                link(b, i, State::Changed);
    return s;
}

} // namespace

MergeResult MergeRecords(const std::vector<MergeItem>& base, const std::vector<MergeItem>& ours,
    const std::vector<MergeItem>& theirs, const MergeOptions& options)
{
    const Side here = Pair(base, ours);
    const Side there = Pair(base, theirs);
    MergeResult result;
    const auto add = [&](MergeEntry::From from, int o, int t) {
        result.entries.push_back(MergeEntry { from, o, t });
        if (from == MergeEntry::From::OtherVersion)
            ++result.conflicts;
    };
    // Records added here, to recognise the same record added there too.
    std::multimap<std::string, int> addedHere;
    for (int o = 0; o < static_cast<int>(ours.size()); ++o) {
        const int b = here.baseOf[o];
        if (b < 0) {
            addedHere.emplace(ours[o].bytes, o);
            add(MergeEntry::From::Ours, o, -1);
            continue;
        }
        const int t = there.match[b];
        const bool keep = options.unionOnly || (o < static_cast<int>(options.pinned.size()) && options.pinned[o]);
        if (here.state[b] == State::Same) {
            if (there.state[b] == State::Same)
                add(MergeEntry::From::Ours, o, -1);
            else if (there.state[b] == State::Changed && keep) {
                add(MergeEntry::From::Ours, o, -1);
                add(MergeEntry::From::OtherVersion, o, t);
            } else if (there.state[b] == State::Changed)
                add(MergeEntry::From::Theirs, o, t);
            else if (keep)
                add(MergeEntry::From::Ours, o, -1);
            continue;
        }
        add(MergeEntry::From::Ours, o, -1);
        if (there.state[b] == State::Changed && theirs[t].bytes != ours[o].bytes)
            add(MergeEntry::From::OtherVersion, o, t);
    }
    // Deleted here but changed there: the change is kept. Added there: taken.
    for (int t = 0; t < static_cast<int>(theirs.size()); ++t) {
        const int b = there.baseOf[t];
        if (b >= 0) {
            if (there.state[b] == State::Changed && here.state[b] == State::Deleted)
                add(MergeEntry::From::Theirs, -1, t);
            continue;
        }
        if (const auto same = addedHere.find(theirs[t].bytes); same != addedHere.end()) {
            addedHere.erase(same);
            continue;
        }
        add(MergeEntry::From::Theirs, -1, t);
    }
    return result;
}
