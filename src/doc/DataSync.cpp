// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataSync.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <algorithm>
#include <memory>
#include <set>

#include "BusyState.h"
#include "DataFiles.h"
#include "IProgramHost.h"
#include "MemoListCompletion.h"
#include "doc/ProgramState.h"
#include "model/CMemoList.h"
#include "model/CStyleList.h"
#include "model/FileIdentity.h"
#include "model/MemoFile.h"
#include "model/MemoMerge.h"
#include "model/ModelState.h"
#include "model/Settings.h"

namespace {

struct Base {
    std::string bytes;
    FileIdentity id; // of the file holding bytes; exists false before the first read or write
};

Base s_memoBase;
Base s_styleBase;
MemoMergeHandler s_mergeHandler = nullptr;
std::multiset<const CMemo*> s_beingEdited;

void Remember(Base& base, const std::string& path, std::string bytes)
{
    base.id = StatFile(path);
    base.id.hash = HashBytes(bytes);
    base.bytes = std::move(bytes);
}

// Another version of the file, in theirs; false when the file is the base or missing.
SyncOutcome ReadOtherVersion(Base& base, const std::string& path, std::string& theirs)
{
    const FileIdentity now = StatFile(path);
    // A file gone meanwhile (a sync tool between two steps) takes nothing away: the next
    // save writes it again.
    if (!now.exists || now.SameFile(base.id))
        return SyncOutcome::Unchanged;
    // Something else in the file's place is the save's to report, as ever.
    if (!now.regular)
        return SyncOutcome::Unchanged;
    const FileResult read = ReadDataFile(path, theirs);
    if (read.missing)
        return SyncOutcome::Unchanged;
    if (!read.ok)
        return SyncOutcome::NotReadable;
    if (HashBytes(theirs) == base.id.hash && theirs == base.bytes) {
        // Rewritten with the same bytes (touched, or copied back by a sync tool).
        base.id = now;
        base.id.hash = HashBytes(theirs);
        return SyncOutcome::Unchanged;
    }
    return SyncOutcome::Merged;
}

// "yyyy/mm/dd hh:mm" of the other version's file, local time.
std::string StampOf(const std::string& path)
{
    const FileIdentity id = StatFile(path);
    const QDateTime when
        = id.exists ? QDateTime::fromMSecsSinceEpoch(id.mtimeNs / 1000000) : QDateTime::currentDateTime();
    return when.toString(QStringLiteral("yyyy/MM/dd HH:mm")).toStdString();
}

int OtherVersionOffset()
{
    return Settings::GridSize > 0 ? Settings::GridSize : 8;
}

std::vector<const CMemo*> OurMemos()
{
    return std::vector<const CMemo*>(g_model.memoList.begin(), g_model.memoList.end());
}

std::vector<const CMemoStl*> OurStyles()
{
    std::vector<const CMemoStl*> styles;
    for (const auto& style : g_model.styleList)
        styles.push_back(style.get());
    return styles;
}

// Merges theirs (the file's bytes) into the notes; returns the number of notes kept in two
// versions. Whatever differs from their file is left for the next save.
int MergeMemos(const std::vector<CMemo>& base, const std::vector<CMemo>& theirs,
    const std::string& theirBytes, const std::string& stamp, bool intoWindows, std::vector<CMemo>* merged,
    bool unionOnly)
{
    const std::vector<const CMemo*> ours = OurMemos();
    MergeOptions options;
    options.unionOnly = unionOnly;
    options.pinned.reserve(ours.size());
    for (const CMemo* memo : ours)
        options.pinned.push_back(s_beingEdited.count(memo) > 0);
    const MergeResult result = ::MergeMemos(base, ours, theirs, options);
    const int offset = OtherVersionOffset();
    std::vector<CMemo> records = MergedMemos(result, ours, theirs, stamp, offset);
    std::vector<const CMemo*> pointers;
    for (const CMemo& record : records)
        pointers.push_back(&record);
    if (WriteMemoStream(pointers) != theirBytes)
        g_model.bModified = 1;
    if (intoWindows && s_mergeHandler)
        s_mergeHandler(result, ours, theirs, stamp, offset);
    if (merged)
        *merged = std::move(records);
    return result.conflicts;
}

int MergeStyles(const std::vector<CMemoStl>& base, const std::vector<CMemoStl>& theirs, bool unionOnly)
{
    // An edit window's style box points into the list: while one is open nothing is taken
    // away or replaced.
    const MergeResult result = ::MergeStyles(base, OurStyles(), theirs, unionOnly || g_doc.bBusy != 0);
    // A style kept or replaced keeps its place in memory.
    std::vector<std::unique_ptr<CMemoStl>> old;
    for (auto& style : g_model.styleList)
        old.push_back(std::move(style));
    g_model.styleList.RemoveAll();
    for (const MergeEntry& e : result.entries) {
        if (e.from == MergeEntry::From::OtherVersion)
            g_model.styleList.AddTail(std::make_unique<CMemoStl>(OtherVersionOf(theirs[e.theirs])));
        else if (e.ours < 0)
            g_model.styleList.AddTail(std::make_unique<CMemoStl>(theirs[e.theirs]));
        else {
            std::unique_ptr<CMemoStl> style = std::move(old[static_cast<std::size_t>(e.ours)]);
            if (e.from == MergeEntry::From::Theirs)
                *style = theirs[e.theirs];
            g_model.styleList.AddTail(std::move(style));
        }
    }
    return result.conflicts;
}

} // namespace

FileResult LoadMemoBase(const std::string& path, std::vector<CMemo>& records)
{
    records.clear();
    std::string bytes;
    const FileResult read = ReadDataFile(path, bytes);
    if (read.ok)
        Remember(s_memoBase, path, bytes);
    return ReadMemoBytes(read, bytes, records);
}

FileResult LoadStyleBase(const std::string& path, CStyleList& list)
{
    std::string bytes;
    const FileResult read = ReadDataFile(path, bytes);
    if (read.ok)
        Remember(s_styleBase, path, bytes);
    return AppendStyleBytes(read, bytes, list);
}

FileResult WriteMemoBase(const std::vector<const CMemo*>& records)
{
    const std::string path = DataFilePath(kMemoFileName);
    std::string bytes = WriteMemoStream(records);
    const FileResult result = WriteFileAtomically(path, bytes);
    if (result.ok) {
        g_model.bModified = 0;
        Remember(s_memoBase, path, std::move(bytes));
    }
    return result;
}

FileResult WriteStyleBase()
{
    const std::string path = DataFilePath(kStyleFileName);
    std::string bytes = WriteStyleStream(OurStyles());
    const FileResult result = WriteFileAtomically(path, bytes);
    if (result.ok)
        Remember(s_styleBase, path, std::move(bytes));
    return result;
}

namespace {
// Reads another version of the file into theirs and merges it; the version becomes the base.
template <class Record, class Read, class Merge>
SyncOutcome Sync(Base& base, const char* fileName, Read read, Merge merge, int* conflicts)
{
    const std::string path = DataFilePath(fileName);
    std::string bytes;
    const SyncOutcome outcome = ReadOtherVersion(base, path, bytes);
    if (outcome != SyncOutcome::Merged)
        return outcome;
    std::vector<Record> before, theirs;
    read(base.bytes, before);
    if (!read(bytes, theirs).ok)
        return SyncOutcome::NotReadable;
    const int n = merge(before, theirs, bytes, path);
    if (conflicts)
        *conflicts += n;
    Remember(base, path, std::move(bytes));
    return SyncOutcome::Merged;
}
} // namespace

SyncOutcome SyncMemoFile(bool intoWindows, std::vector<CMemo>* merged, int* conflicts)
{
    // A list still being made would read as notes deleted here.
    CompleteMemoList();
    return Sync<CMemo>(
        s_memoBase, kMemoFileName, ReadMemoStream,
        [&](const std::vector<CMemo>& base, const std::vector<CMemo>& theirs, const std::string& bytes,
            const std::string& path) {
            return MergeMemos(base, theirs, bytes, StampOf(path), intoWindows, merged, false);
        },
        conflicts);
}

SyncOutcome SyncStyleFile(int* conflicts)
{
    return Sync<CMemoStl>(
        s_styleBase, kStyleFileName, ReadStyleStream,
        [](const std::vector<CMemoStl>& base, const std::vector<CMemoStl>& theirs, const std::string&,
            const std::string&) { return MergeStyles(base, theirs, false); },
        conflicts);
}

bool StylesDifferFromBase()
{
    return WriteStyleStream(OurStyles()) != s_styleBase.bytes;
}

bool MergeConflictCopy(const std::string& path, bool memoFile, int& conflicts)
{
    std::string bytes;
    const FileResult read = ReadDataFile(path, bytes);
    if (!read.ok || read.missing)
        return false;
    if (memoFile) {
        std::vector<CMemo> base, theirs;
        if (!ReadMemoStream(bytes, theirs).ok)
            return false;
        ReadMemoStream(s_memoBase.bytes, base);
        conflicts += MergeMemos(base, theirs, bytes, StampOf(path), true, nullptr, true);
        return true;
    }
    std::vector<CMemoStl> base, theirs;
    if (!ReadStyleStream(bytes, theirs).ok)
        return false;
    ReadStyleStream(s_styleBase.bytes, base);
    conflicts += MergeStyles(base, theirs, true);
    return true;
}

void SetMemoMergeHandler(MemoMergeHandler handler)
{
    s_mergeHandler = handler;
}

void MarkBeingEdited(const CMemo* memo, bool editing)
{
    if (editing)
        s_beingEdited.insert(memo);
    else if (const auto it = s_beingEdited.find(memo); it != s_beingEdited.end())
        s_beingEdited.erase(it);
}

void TellConflicts(int conflicts)
{
    if (conflicts <= 0)
        return;
    if (IProgramHost* host = ProgramHost())
        host->ShowNotice(QCoreApplication::translate("DataSync",
            "別のPCでも変更されたため、%1件のﾒﾓを両方の版で残しました。要らない方を削除してください。")
                             .arg(conflicts));
}
