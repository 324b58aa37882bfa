// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoFile.h"

#include "CArchive.h"
#include "model/ModelState.h"
#include "text/CoreText.h"

namespace {

// Turns notes and styles into archive bytes and back, and joins this with the file functions for
// loading and saving. Both kinds share two templates, which take the class name, schema and fields
// from the record type. A stream is a count followed by a tag and the fields of each record.
// Loading hands the outcome of the file read along with the bytes, so a failed read is reported
// ahead of a parse error.
template <class Record>
std::string WriteObjects(const std::vector<const Record*>& records, std::size_t bytesPerRecord)
{
    CArchiveWriter ar;
    // An estimate for the buffer: 10 notes at 160 bytes reserve 1602.
    ar.Reserve(2 + records.size() * bytesPerRecord);
    ar.WriteCount(static_cast<std::uint32_t>(records.size()));
    for (const Record* record : records) {
        ar.WriteObjectTag(Record::kClassName, Record::kSchema);
        record->Serialize(ar);
    }
    return ar.Take();
}

template <class Record> FileResult ReadObjects(const std::string& bytes, std::vector<Record>& records)
{
    records.clear();
    CArchiveReader ar(bytes);
    std::uint64_t count = 0;
    if (ar.ReadCount(count)) {
        // Nothing is reserved from count, which a damaged file can make huge; the loop ends at the
        // first record that cannot be read.
        for (std::uint64_t i = 0; i < count; ++i) {
            // Taken before the tag is read, so that a wrong class or schema is reported at the
            // start of its record.
            const std::size_t start = ar.Position();
            std::string className;
            std::uint16_t schema = 0;
            if (!ar.ReadObjectTag(className, schema))
                break;
            if (className != Record::kClassName) {
                ar.Fail(CORE_TRANSLATE_NOOP("CoreText", "このファイルのクラスではありません"), start);
                break;
            }
            if (schema != Record::kSchema) {
                ar.Fail(FillCoreText(CORE_TRANSLATE_NOOP("CoreText", "スキーマ番号 %1 は読めません"),
                            { std::to_string(schema) }),
                    start);
                break;
            }
            Record record;
            // A record joins the vector only once it is read whole, so a damaged one leaves just
            // those before it.
            if (!record.Serialize(ar))
                break;
            records.push_back(std::move(record));
        }
        // Leftover bytes make the result a failure, yet the records already read stay in the
        // vector.
        if (!ar.Failed() && ar.Remaining() != 0)
            ar.Fail(
                CORE_TRANSLATE_NOOP("CoreText", "最後のレコードの後に余分なデータがあります"), ar.Position());
    }
    FileResult result;
    if (ar.Failed()) {
        result.ok = false;
        result.error = ar.Error();
        result.offset = ar.ErrorOffset();
    }
    return result;
}

} // namespace

std::string WriteMemoStream(const std::vector<const CMemo*>& records)
{
    return WriteObjects(records, 160);
}

std::string WriteStyleStream(const std::vector<const CMemoStl*>& styles)
{
    return WriteObjects(styles, 120);
}

FileResult ReadMemoStream(const std::string& bytes, std::vector<CMemo>& records)
{
    return ReadObjects(bytes, records);
}

FileResult ReadStyleStream(const std::string& bytes, std::vector<CMemoStl>& styles)
{
    return ReadObjects(bytes, styles);
}

std::string PeekStreamClass(const std::string& bytes)
{
    CArchiveReader ar(bytes);
    std::uint64_t count = 0;
    // With fewer than two bytes after the count the comparison is simply unequal, and the result
    // is empty.
    if (!ar.ReadCount(count) || count == 0 || bytes.compare(ar.Position(), 2, "\xFF\xFF") != 0)
        return {};
    std::string className;
    std::uint16_t schema = 0;
    if (!ar.ReadObjectTag(className, schema))
        return {};
    return className;
}

FileResult ReadMemoBytes(const FileResult& read, const std::string& bytes, std::vector<CMemo>& records)
{
    records.clear();
    // An empty file holds no notes; it is not damaged.
    if (read.missing || bytes.empty())
        return read;
    const FileResult parsed = ReadMemoStream(bytes, records);
    // Of a file cut at the size limit the records before the cut are kept.
    return read.ok ? parsed : read;
}

FileResult LoadMemos(const std::string& path, std::vector<CMemo>& records)
{
    records.clear();
    std::string bytes;
    // bytes is passed by reference, so it is filled by the time ReadMemoBytes runs, whatever the
    // order in which the arguments are evaluated.
    return ReadMemoBytes(ReadDataFile(path, bytes), bytes, records);
}

FileResult SaveMemos(const std::string& path, const CMemoList& list)
{
    const std::vector<const CMemo*> records(list.begin(), list.end());
    FileResult result = WriteFileAtomically(path, WriteMemoStream(records));
    // After a failed save the flag stays as it was, so the changes still count as unsaved.
    if (result.ok)
        g_model.bModified = 0;
    return result;
}

FileResult AppendStyles(const std::string& bytes, CStyleList& list)
{
    std::vector<CMemoStl> styles;
    FileResult result = ReadStyleStream(bytes, styles);
    // Runs even when result reports damage, to keep the styles before it. Styles already in the
    // list stay in front, so an existing default remains the default.
    for (CMemoStl& style : styles)
        list.AddTail(std::make_unique<CMemoStl>(std::move(style)));
    return result;
}

FileResult AppendStyleBytes(const FileResult& read, const std::string& bytes, CStyleList& list)
{
    if (read.missing || bytes.empty())
        return read;
    const FileResult parsed = AppendStyles(bytes, list);
    return read.ok ? parsed : read;
}

FileResult LoadStyles(const std::string& path, CStyleList& list)
{
    std::string bytes;
    return AppendStyleBytes(ReadDataFile(path, bytes), bytes, list);
}

FileResult SaveStyles(const std::string& path, const CStyleList& list)
{
    // These pointers are borrowed from the list only for the write. They follow the list order, so
    // loading into an empty list restores the same default style.
    std::vector<const CMemoStl*> styles;
    styles.reserve(list.GetCount());
    for (const auto& style : list)
        styles.push_back(style.get());
    return WriteFileAtomically(path, WriteStyleStream(styles));
}
