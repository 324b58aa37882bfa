// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "model/CArchive.h"
#include "model/MemoFile.h"
#include "model/ModelState.h"
#include "model_bytes.h"
#include "model_files.h"

namespace fs = std::filesystem;

namespace {

// Checks that lists of memos and styles become an exact byte stream and come back unchanged, first
// in memory and then through files on disk. SampleMemo supplies the note, the stream writers turn
// it into bytes, and the readers get those bytes whole, cut short or altered at fixed offsets. The
// offsets rest on one layout: 13 bytes before the first memo's fields, then 141 bytes plus a short
// text per memo, with a 2-byte tag before the second. The TempDir tests save and load in a fresh
// folder and share the global g_model.bModified, which a successful SaveMemos clears.
std::string Le32(std::uint32_t v)
{
    // The lowest byte comes first. A negative argument arrives wrapped to 32 bits, so -12 is
    // 0xFFFFFFF4 and gives F4 FF FF FF.
    return Bytes({ int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF), int(v >> 24) });
}

// A note with a different value in every stored field and junk after the face's NUL.
CMemo SampleMemo(const std::string& text)
{
    CMemo memo;
    memo.m_pos = { -12, 34 };
    memo.m_size = { 200, 150 };
    memo.m_frameStyle = 7;
    memo.m_secret = 1;
    memo.m_alarm = 1;
    memo.m_autoSize = 0;
    memo.m_locked = 1;
    memo.m_zOrder = 2;
    memo.m_spacing = { 3, -15 };
    memo.m_textColor = RGB(1, 2, 3);
    memo.m_scheduled = COleDateTime(35582.5, COleDateTime::valid);
    // Value and status are separate stored fields, so a date marked invalid must still bring its
    // -1.25 back.
    memo.m_updated = COleDateTime(-1.25, COleDateTime::invalid);
    memo.m_text = text;
    // The fields set below leave the last two bytes of the face name alone, and the layout test
    // expects zeros there, so it relies on LOGFONT starting out zeroed.
    LOGFONT font;
    font.lfHeight = -20;
    font.lfWidth = 5;
    font.lfEscapement = 900;
    font.lfOrientation = 450;
    font.lfWeight = 700;
    font.lfItalic = 1;
    font.lfUnderline = 1;
    font.lfStrikeOut = 1;
    font.lfCharSet = 128;
    font.lfOutPrecision = 3;
    font.lfClipPrecision = 2;
    font.lfQuality = 1;
    font.lfPitchAndFamily = 0x31;
    // The literal has 29 characters, and its closing NUL makes 30. The copy needs an explicit
    // length because a string copy would stop at the NUL after "Face" and lose the junk that must
    // survive a round trip.
    std::memcpy(font.lfFaceName, "Face\0junk after the nul!!!!\x7F\xFE", 30);
    memo.SetFont(font);
    memo.SetBackColor(RGB(0xAA, 0xBB, 0xCC));
    return memo;
}

void ExpectSameStoredFields(const CMemo& a, const CMemo& b)
{
    EXPECT_EQ(a.m_pos, b.m_pos);
    EXPECT_EQ(a.m_size, b.m_size);
    EXPECT_EQ(a.m_frameStyle, b.m_frameStyle);
    EXPECT_EQ(a.m_secret, b.m_secret);
    EXPECT_EQ(a.m_alarm, b.m_alarm);
    EXPECT_EQ(a.m_autoSize, b.m_autoSize);
    EXPECT_EQ(a.m_locked, b.m_locked);
    EXPECT_EQ(a.m_zOrder, b.m_zOrder);
    EXPECT_EQ(a.m_spacing, b.m_spacing);
    EXPECT_EQ(a.m_textColor, b.m_textColor);
    EXPECT_EQ(a.GetBackColor(), b.GetBackColor());
    EXPECT_EQ(a.m_scheduled.m_dt, b.m_scheduled.m_dt);
    EXPECT_EQ(a.m_scheduled.m_status, b.m_scheduled.m_status);
    EXPECT_EQ(a.m_updated.m_dt, b.m_updated.m_dt);
    EXPECT_EQ(a.m_updated.m_status, b.m_updated.m_status);
    EXPECT_EQ(a.m_text, b.m_text);
    // Compares the raw 60 bytes, so the part of the face name behind its NUL counts too. A string
    // comparison would accept a reader that dropped it.
    EXPECT_EQ(std::memcmp(&a.GetLogFont(), &b.GetLogFont(), sizeof(LOGFONT)), 0);
}

// Gives each test its own empty folder and removes it with its contents afterwards, so a leftover
// file can only come from the test that is running.
class TempDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "model_tests.XXXXXX").string();
        // mkdtemp replaces the X characters inside the string's own buffer, so pattern holds the
        // real folder name only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order. Sorting lets the tests compare the result with a
        // literal list, which also exposes any temporary file left behind.
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path m_dir;
};

TEST(StyleFile, DefaultStyleIsTheKnown116Bytes)
{
    const CMemoStl style = CMemoStl::BuiltInDefault();
    // The sum is 16 + 40 + 60: count, tag, schema, name length and the 8-character class name take
    // 16, the fields with the 6-byte title and empty template take 40, and the font takes 60.
    const std::string expected = Bytes({ 0x01, 0x00, 0xff, 0xff, 0x01, 0x00, 0x08, 0x00 }) + "CMemoStl"
        + Bytes({ 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0, 0,
            0, 0, 0x80, 0x80, 0x80, 0x00, 0x06, 0xc3, 0xde, 0xcc, 0xab, 0xd9, 0xc4, 0x00, 0xf1, 0xff, 0xff,
            0xff })
        + std::string(16, '\0') + Bytes({ 0, 0, 0, 0x80, 0, 0, 0, 0 })
        + Bytes({ 0x82, 0x6c, 0x82, 0x72, 0x20, 0x82, 0x6f, 0x83, 0x53, 0x83, 0x56, 0x83, 0x62, 0x83, 0x4e })
        + std::string(17, '\0');
    ASSERT_EQ(expected.size(), 116u);
    EXPECT_EQ(WriteStyleStream({ &style }), expected);

    std::vector<CMemoStl> back;
    const FileResult result = ReadStyleStream(expected, back);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].m_title, style.m_title);
    EXPECT_EQ(back[0].m_template, "");
    EXPECT_EQ(back[0].m_logFont, style.m_logFont);
    EXPECT_EQ(back[0].m_backColor, RGB(128, 128, 128));
    EXPECT_EQ(PeekStreamClass(expected), "CMemoStl");
}

TEST(MemoFile, EmptyListIsTwoZeroBytes)
{
    EXPECT_EQ(WriteMemoStream({}), Bytes({ 0x00, 0x00 }));
    // Starts with two records so that the check for an empty result proves the reader clears what
    // the caller passed in.
    std::vector<CMemo> records(2);
    const FileResult result = ReadMemoStream(Bytes({ 0x00, 0x00 }), records);
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(records.empty());
    // A zero count is followed by no class tag, so there is no name to report.
    EXPECT_EQ(PeekStreamClass(Bytes({ 0x00, 0x00 })), "");
}

TEST(MemoFile, RecordLayoutByteForByte)
{
    const CMemo first = SampleMemo("ab");
    const CMemo second = SampleMemo("");
    const std::string bytes = WriteMemoStream({ &first, &second });

    // The fixed part before the text is 80 bytes: twelve 4-byte numbers, two 4-byte colours and
    // two dates of 12 bytes, each a status followed by a double. RGB keeps red in the lowest byte,
    // so RGB(1, 2, 3) is stored as 01 02 03 00.
    std::string record = Le32(-12) + Le32(34) + Le32(200) + Le32(150) + Le32(7) + Le32(1) + Le32(1) + Le32(0)
        + Le32(1) + Le32(2) + Le32(3) + Le32(std::uint32_t(-15)) + Bytes({ 1, 2, 3, 0 })
        + Bytes({ 0xAA, 0xBB, 0xCC, 0 }) + Le32(0) + Bytes({ 0, 0, 0, 0, 0xD0, 0x5F, 0xE1, 0x40 }) // 35582.5
        + Le32(1) + Bytes({ 0, 0, 0, 0, 0, 0, 0xF4, 0xBF }) // -1.25
        + Bytes({ 0x02, 'a', 'b' });
    // The font follows the text: five numbers, eight single bytes and the 32-byte face name, 60
    // bytes in all. With the one length byte of a short text this gives 80 + 1 + 60 = 141.
    record += Le32(std::uint32_t(-20)) + Le32(5) + Le32(900) + Le32(450) + Le32(700)
        + Bytes({ 1, 1, 1, 128, 3, 2, 1, 0x31 }) + std::string("Face\0junk after the nul!!!!\x7F\xFE", 30)
        + std::string(2, '\0');
    ASSERT_EQ(record.size(), 143u); // 141 + a 2-byte text

    // Count 2, the new-class tag FFFF, schema 1, name length 5 and the name. This header is 13
    // bytes long, the base of the offsets used in the later tests.
    const std::string head = Bytes({ 0x02, 0x00, 0xff, 0xff, 0x01, 0x00, 0x05, 0x00 }) + "CMemo";
    ASSERT_EQ(bytes.size(), head.size() + 143 + 2 + 141);
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    EXPECT_EQ(bytes.substr(head.size(), 143), record);
    // The class is written in full only once. The second object carries the tag 0x8001, a
    // reference to class index 1, stored low byte first.
    EXPECT_EQ(bytes.substr(head.size() + 143, 2), Bytes({ 0x01, 0x80 }));
    EXPECT_EQ(PeekStreamClass(bytes), "CMemo");
}

TEST(MemoFile, SentinelDatesAreStoredAsTheirDoubles)
{
    CMemo memo = SampleMemo("");
    memo.m_scheduled = g_neverDate;
    memo.m_updated = g_earliestDate;
    const std::string bytes = WriteMemoStream({ &memo });
    const std::size_t record = 13;
    // The scheduled date starts 56 bytes into the record and the updated date 68 bytes in. Each
    // slice covers the 4-byte status, zero here, and the 8-byte double.
    EXPECT_EQ(
        bytes.substr(record + 56, 12), Bytes({ 0, 0, 0, 0, 0xe9, 0x9e, 0xff, 0xff, 0x40, 0x92, 0x46, 0x41 }));
    EXPECT_EQ(
        bytes.substr(record + 68, 12), Bytes({ 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x00, 0x34, 0x10, 0x24, 0xc1 }));
}

TEST(MemoFile, WriteReadKeepsEveryStoredField)
{
    // 70000 does not fit a 16-bit length, so this text needs the 32-bit form. The next two lines
    // put a double-byte character at its start.
    std::string longText(70000, 'x');
    longText[0] = '\x82';
    longText[1] = '\xA0';
    // 65534 is 0xFFFE, which would fit 16 bits, but after an FF byte that value marks wide text.
    // The length must therefore take the 32-bit form, or the reader would misread it.
    const std::vector<CMemo> originals = { SampleMemo("first\r\nline"), SampleMemo(""), SampleMemo(longText),
        SampleMemo(std::string(65534, 'y')) };
    // The pointers refer to elements of originals, which is const and cannot reallocate under
    // them.
    std::vector<const CMemo*> pointers;
    for (const CMemo& memo : originals)
        pointers.push_back(&memo);
    std::vector<CMemo> back;
    const FileResult result = ReadMemoStream(WriteMemoStream(pointers), back);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(back.size(), originals.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameStoredFields(originals[i], back[i]);
    }

    CMemoStl style = CMemoStl::BuiltInDefault();
    style.m_template = "tmpl@";
    // 300 is too long for the single length byte, so the title covers the 16-bit form.
    style.m_title = std::string(300, 't');
    style.m_logFont = originals[0].GetLogFont();
    std::vector<CMemoStl> styles;
    // The same address is passed twice and two full styles are expected back, so the writer must
    // not shorten a repeat to an object reference.
    ASSERT_TRUE(ReadStyleStream(WriteStyleStream({ &style, &style }), styles).ok);
    ASSERT_EQ(styles.size(), 2u);
    EXPECT_EQ(styles[1].m_template, "tmpl@");
    EXPECT_EQ(styles[1].m_title, style.m_title);
    EXPECT_EQ(std::memcmp(&styles[1].m_logFont, &style.m_logFont, 60), 0);
}

TEST(MemoFile, WideTextInARecordIsRead)
{
    const CMemo memo = SampleMemo("ab");
    std::string bytes = WriteMemoStream({ &memo });
    const std::size_t text = 13 + 80;
    // Replaces the length byte and "ab" with the wide form: the marker FF FE FF, a length of 2
    // counted in 16-bit units, then 'a' and U+3042. The record grows by 5 bytes, so the font check
    // below shows that the reader consumed exactly the wide text.
    bytes.replace(text, 3, Bytes({ 0xFF, 0xFE, 0xFF, 0x02, 'a', 0, 0x42, 0x30 }));
    std::vector<CMemo> back;
    const FileResult result = ReadMemoStream(bytes, back);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(back.size(), 1u);
    // The text is held in code page 932 after reading, where U+3042 becomes the two bytes 82 A0.
    EXPECT_EQ(back[0].m_text, Bytes({ 'a', 0x82, 0xA0 }));
    EXPECT_EQ(back[0].GetLogFont(), memo.GetLogFont());
}

TEST(MemoFile, TruncatedAtEveryOffsetKeepsTheWholeRecords)
{
    const CMemo first = SampleMemo("one");
    const CMemo second = SampleMemo("two!");
    const std::string bytes = WriteMemoStream({ &first, &second });
    const std::size_t firstEnd = 13 + 141 + 3;
    ASSERT_EQ(bytes.size(), firstEnd + 2 + 141 + 4);
    // Stops before the full size, so even a cut exactly between the records must fail: the count
    // promises two and one is there.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        std::vector<CMemo> back;
        const FileResult result = ReadMemoStream(bytes.substr(0, cut), back);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.empty());
        // firstEnd is 13 + 141 + 3 = 157. A cut at 156 loses the last font byte and yields no
        // record, while a cut at 157 yields the first one.
        const std::size_t whole = cut >= firstEnd ? 1 : 0;
        ASSERT_EQ(back.size(), whole);
        if (whole == 1)
            ExpectSameStoredFields(back[0], first);
        EXPECT_LE(result.offset, cut);
        // The error cannot lie before the last good boundary: the end of the first record once
        // that is whole, otherwise the 2-byte count, or 0 when the count itself is cut.
        EXPECT_GE(result.offset, whole == 1 ? firstEnd : (cut < 2 ? 0 : 2));
    }
    std::vector<CMemo> back;
    EXPECT_TRUE(ReadMemoStream(bytes, back).ok);
    EXPECT_EQ(back.size(), 2u);
}

TEST(MemoFile, DamagedFilesReturnTheWholeRecordsAndTheOffset)
{
    const CMemo memo = SampleMemo("n");
    const std::string good = WriteMemoStream({ &memo, &memo });
    const std::size_t second = 13 + 142; // offset of the second record's tag
    const std::size_t text = 13 + 80; // text of the first record
    // Works on a copy of good, so the cases do not affect each other. The replacement may be
    // longer than the part it replaces, which shifts what follows.
    auto with = [&](std::size_t at, std::size_t length, const std::string& bytes) {
        std::string s = good;
        return s.replace(at, length, bytes);
    };
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t records;
        std::size_t offset;
    };
    // The expected offset is where the failing item starts: the tag at 2 for a bad class, the
    // length field for a bad text, the second tag for a bad object. The huge count takes 6 bytes
    // instead of 2, hence good.size() + 4. Lengths and counts far beyond the data must end in an
    // error that keeps the records already read.
    const std::vector<Case> cases = {
        { "other class", with(8, 5, "CMemX"), 0, 2 },
        { "style class in memo file", with(6, 7, Bytes({ 8, 0 }) + "CMemoStl"), 0, 2 },
        { "schema 2", with(4, 2, Bytes({ 2, 0 })), 0, 2 },
        { "class name of 64 bytes", with(6, 7, Bytes({ 64, 0 }) + std::string(64, 'C')), 0, 2 },
        { "class name of 65535 bytes", with(6, 2, Bytes({ 0xFF, 0xFF })), 0, 2 },
        { "reference to an unseen index", with(second, 2, Bytes({ 0x05, 0x80 })), 1, second },
        { "reference to the first object", with(second, 2, Bytes({ 0x02, 0x80 })), 1, second },
        { "null object", with(second, 2, Bytes({ 0x00, 0x00 })), 1, second },
        { "text length far beyond the file",
            with(text, 2, Bytes({ 0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0x7F })), 0, text },
        { "wide text length beyond the file", with(text, 2, Bytes({ 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x7F })), 0,
            text },
        { "count larger than the objects", with(0, 2, Bytes({ 3, 0 })), 2, good.size() },
        { "huge count", with(0, 2, Bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F })), 2, good.size() + 4 },
        { "bytes after the last object", good + "x", 2, good.size() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CMemo> back;
        const FileResult result = ReadMemoStream(c.bytes, back);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.empty());
        EXPECT_EQ(back.size(), c.records);
        EXPECT_EQ(result.offset, c.offset);
    }

    std::vector<CMemoStl> styles;
    const FileResult memoAsStyles = ReadStyleStream(good, styles);
    EXPECT_FALSE(memoAsStyles.ok);
    EXPECT_TRUE(styles.empty());
}

TEST_F(TempDir, LoadOfAMissingFileIsNotAnError)
{
    std::vector<CMemo> records(1);
    const FileResult memos = LoadMemos((m_dir / kMemoFileName).string(), records);
    EXPECT_TRUE(memos.ok);
    EXPECT_TRUE(memos.missing);
    // A missing file still empties the caller's vector, so old records cannot pass for loaded
    // ones.
    EXPECT_TRUE(records.empty());

    CStyleList list;
    const FileResult styles = LoadStyles((m_dir / kStyleFileName).string(), list);
    EXPECT_TRUE(styles.ok);
    EXPECT_TRUE(styles.missing);
    EXPECT_TRUE(list.IsEmpty());

    // A directory exists but has no readable content, so it must be reported as an error and not
    // as a missing file.
    const FileResult directory = LoadMemos(m_dir.string(), records);
    EXPECT_FALSE(directory.ok);
    EXPECT_FALSE(directory.missing);
    EXPECT_FALSE(directory.error.empty());
}

TEST_F(TempDir, SaveAndLoadThroughFiles)
{
    const fs::path memoPath = m_dir / kMemoFileName;
    CMemo a = SampleMemo("a");
    CMemo b = SampleMemo("b");
    CMemoList list;
    list.AddTail(&a);
    list.AddTail(&b);
    // Set by hand so that the check after the save proves SaveMemos cleared it.
    g_model.bModified = 1;
    const FileResult saved = SaveMemos(memoPath.string(), list);
    ASSERT_TRUE(saved.ok) << saved.error;
    EXPECT_EQ(g_model.bModified, 0);
    EXPECT_EQ(ReadFile(memoPath), WriteMemoStream({ &a, &b }));
    EXPECT_EQ(Entries(), std::vector<std::string> { kMemoFileName });

    std::vector<CMemo> records;
    const FileResult loaded = LoadMemos(memoPath.string(), records);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    ASSERT_EQ(records.size(), 2u);
    ExpectSameStoredFields(records[1], b);

    const fs::path stylePath = m_dir / kStyleFileName;
    CStyleList styles;
    styles.AddTail(std::make_unique<CMemoStl>(CMemoStl::BuiltInDefault()));
    ASSERT_TRUE(SaveStyles(stylePath.string(), styles).ok);
    EXPECT_EQ(fs::file_size(stylePath), 116u);
    CStyleList loadedStyles;
    // The list already holds one style. LoadStyles appends, so the loaded style lands at index 1,
    // whereas LoadMemos replaces the contents of its vector.
    loadedStyles.AddTail(std::make_unique<CMemoStl>());
    ASSERT_TRUE(LoadStyles(stylePath.string(), loadedStyles).ok);
    ASSERT_EQ(loadedStyles.GetCount(), 2u);
    EXPECT_EQ(loadedStyles.GetAt(1)->m_title, CMemoStl::BuiltInDefault().m_title);
}

TEST_F(TempDir, DamagedStyleFileAppendsTheWholeStyles)
{
    const CMemoStl style = CMemoStl::BuiltInDefault();
    const std::string bytes = WriteStyleStream({ &style, &style });
    const fs::path path = m_dir / kStyleFileName;
    // Dropping the last byte damages only the second style's font, so the first style must still
    // reach the list.
    WriteFile(path, bytes.substr(0, bytes.size() - 1));
    CStyleList list;
    const FileResult result = LoadStyles(path.string(), list);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(result.offset, 116u + 2 + 40); // the second style's font
}

TEST_F(TempDir, FailedSaveLeavesTheOldFileAndNoTempFile)
{
    const fs::path memoPath = m_dir / kMemoFileName;
    const std::string old = "old content, not even a memo file";
    WriteFile(memoPath, old);
    CMemo memo = SampleMemo(std::string(100000, 'z'));
    CMemoList list;
    list.AddTail(&memo);

    // The file size limit makes the write fail part way, like a full disk.
    struct rlimit saved { };
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write return an error that SaveMemos can report.
    auto previous = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit drops, because a lowered hard limit could not be raised again without
    // privileges. The note needs over 100000 bytes, far above 4096.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    g_model.bModified = 1;
    const FileResult full = SaveMemos(memoPath.string(), list);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previous);
    EXPECT_FALSE(full.ok);
    EXPECT_FALSE(full.error.empty());
    // The flag must survive a failed save, or the unsaved change would no longer be known.
    EXPECT_EQ(g_model.bModified, 1);
    EXPECT_EQ(ReadFile(memoPath), old);
    EXPECT_EQ(Entries(), std::vector<std::string> { kMemoFileName });

    // The path names a directory: the rename fails.
    const fs::path directory = m_dir / "taken";
    fs::create_directory(directory);
    WriteFile(directory / "inside", "keep");
    const FileResult onDirectory = SaveMemos(directory.string(), list);
    EXPECT_FALSE(onDirectory.ok);
    EXPECT_EQ(g_model.bModified, 1);
    EXPECT_EQ(ReadFile(directory / "inside"), "keep");
    // The memo file from the first part and the directory are the only entries, so the temporary
    // file was removed after the failed rename too.
    EXPECT_EQ(Entries(), (std::vector<std::string> { kMemoFileName, "taken" }));

    // The folder does not exist: the temporary file cannot be made.
    const FileResult noFolder = SaveStyles((m_dir / "missing" / kStyleFileName).string(), CStyleList());
    EXPECT_FALSE(noFolder.ok);
    EXPECT_FALSE(noFolder.error.empty());
    // The flag is global and outlives this test, so it is put back for the tests that follow.
    g_model.bModified = 0;
}

TEST_F(TempDir, SaveReplacesTheFileALinkPointsTo)
{
    const fs::path target = m_dir / "real.dat";
    const fs::path link = m_dir / kMemoFileName;
    WriteFile(target, "old");
    fs::create_symlink(target, link);
    // A rename onto the link's own path would put a plain file in its place. The write has to
    // follow the link and replace real.dat for both checks below to hold.
    ASSERT_TRUE(WriteFileAtomically(link.string(), "new").ok);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(target), "new");
}

} // namespace
