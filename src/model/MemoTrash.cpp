// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoTrash.h"

#include <algorithm>

// Keeps deleted notes as a list with the newest at index 0, read and written whole through the
// memo file functions. The caller owns the list: PushToTrash changes only the vector, and nothing
// reaches the disk before SaveTrash.
FileResult LoadTrash(const std::string& path, std::vector<CMemo>& records)
{
    // The program makes this file itself: a link in its place is never followed.
    std::string bytes;
    const FileResult read = ReadDataFile(path, bytes, Links::Refuse);
    return ReadMemoBytes(read, bytes, records);
}

FileResult SaveTrash(const std::string& path, const std::vector<CMemo>& records)
{
    std::vector<const CMemo*> kept;
    // The cut falls on the oldest: of 103 records, indexes 0 to 99 are written.
    const std::size_t n = std::min(records.size(), kTrashCapacity);
    kept.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        kept.push_back(&records[i]);
    return WriteFileAtomically(path, WriteMemoStream(kept), Links::Refuse);
}

void PushToTrash(std::vector<CMemo>& records, const CMemo& memo)
{
    records.insert(records.begin(), memo);
    if (records.size() > kTrashCapacity)
        records.resize(kTrashCapacity);
}
