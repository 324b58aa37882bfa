// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoMerge.h"

#include <type_traits>

#include "CArchive.h"
#include "text/Cp932.h"

namespace {

// Merges memos and styles by reducing each record to its stored bytes and pairing keys, so that
// MergeRecords decides without knowing either type. MergeMemos and MergeStyles return only a plan
// of indexes; MergedMemos and MergedStyles then build the records from it. The plan holds no data
// of its own, so both steps must be given the same ours and theirs lists, unchanged and in the
// same order.
template <class Record> std::string RecordBytes(const Record& record)
{
    CArchiveWriter ar;
    record.Serialize(ar);
    return ar.Take();
}

MergeItem MemoItem(const CMemo& memo)
{
    // The key holds position and size together: a note that was moved or resized no longer matches
    // here and can pair only by its first line.
    CArchiveWriter place;
    place.WritePoint(memo.m_pos);
    place.WriteSize(memo.m_size);
    // Without a line break, end is npos and substr takes the whole text. "Milk\r\nEggs" gives
    // "Milk"; text that starts with a break gives an empty line, which means no second key.
    const std::size_t end = memo.m_text.find_first_of("\r\n");
    return MergeItem { RecordBytes(memo), place.Take(), memo.m_text.substr(0, end) };
}

// With no first line to fall back on, a renamed style does not pair: its base record counts as
// deleted and the new title as added.
MergeItem StyleItem(const CMemoStl& style)
{
    // A title may be empty; the prefix keeps the key from being empty.
    return MergeItem { RecordBytes(style), "T" + style.m_title, std::string() };
}

template <class Record, class Item>
std::vector<MergeItem> Items(const std::vector<Record>& records, Item item)
{
    std::vector<MergeItem> items;
    items.reserve(records.size());
    for (const auto& record : records) {
        // The base and theirs lists hold records, ours holds pointers, which must not be null. The
        // choice is made at compile time, since neither branch compiles for both types.
        if constexpr (std::is_pointer_v<Record>)
            items.push_back(item(*record));
        else
            items.push_back(item(record));
    }
    return items;
}

} // namespace

MergeResult MergeMemos(const std::vector<CMemo>& base, const std::vector<const CMemo*>& ours,
    const std::vector<CMemo>& theirs, const MergeOptions& options)
{
    return MergeRecords(Items(base, MemoItem), Items(ours, MemoItem), Items(theirs, MemoItem), options);
}

MergeResult MergeStyles(const std::vector<CMemoStl>& base, const std::vector<const CMemoStl*>& ours,
    const std::vector<CMemoStl>& theirs, bool unionOnly)
{
    MergeOptions options;
    options.unionOnly = unionOnly;
    return MergeRecords(Items(base, StyleItem), Items(ours, StyleItem), Items(theirs, StyleItem), options);
}

CMemo OtherVersionOf(const CMemo& theirs, const std::string& stamp, int offset)
{
    CMemo copy;
    copy.Copy(theirs);
    copy.m_pos.x += offset;
    copy.m_pos.y += offset;
    // The marker is converted because the literal is UTF-8 and the note text CP932. It takes a
    // line of its own, so the first line of the copy differs from that of the original.
    copy.m_text = cp932::FromUtf8("（別の版 " + stamp + "）") + "\r\n" + theirs.m_text;
    return copy;
}

CMemoStl OtherVersionOf(const CMemoStl& theirs)
{
    CMemoStl copy = theirs;
    copy.m_title += cp932::FromUtf8("（別の版）");
    return copy;
}

std::vector<CMemo> MergedMemos(const MergeResult& result, const std::vector<const CMemo*>& ours,
    const std::vector<CMemo>& theirs, const std::string& stamp, int offset)
{
    std::vector<CMemo> merged;
    merged.reserve(result.entries.size());
    for (const MergeEntry& e : result.entries) {
        if (e.from == MergeEntry::From::OtherVersion) {
            // Our version has its own entry just before this one, so only theirs is built here.
            merged.push_back(OtherVersionOf(theirs[e.theirs], stamp, offset));
            continue;
        }
        CMemo record;
        // Only the index on the side named by from may be used: an Ours entry can have theirs at
        // -1, and a Theirs entry for a new record has ours at -1.
        record.Copy(e.from == MergeEntry::From::Ours ? *ours[e.ours] : theirs[e.theirs]);
        merged.push_back(std::move(record));
    }
    return merged;
}

std::vector<CMemoStl> MergedStyles(
    const MergeResult& result, const std::vector<const CMemoStl*>& ours, const std::vector<CMemoStl>& theirs)
{
    std::vector<CMemoStl> merged;
    merged.reserve(result.entries.size());
    for (const MergeEntry& e : result.entries) {
        if (e.from == MergeEntry::From::Ours)
            merged.push_back(*ours[e.ours]);
        else if (e.from == MergeEntry::From::Theirs)
            merged.push_back(theirs[e.theirs]);
        else
            merged.push_back(OtherVersionOf(theirs[e.theirs]));
    }
    return merged;
}
