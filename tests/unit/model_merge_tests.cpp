// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "model/ConflictCopies.h"
#include "model/FileIdentity.h"
#include "model/MemoMerge.h"
#include "model_files.h"
#include "text/Cp932.h"

namespace {

// A note by its place and text; the text is ASCII so that results read plainly.
struct N {
    int x, y;
    const char* text;
};

// Size is constant and the other fields keep their defaults, so two notes differ only in place and
// text.
CMemo Make(const N& n)
{
    CMemo m;
    m.m_pos = { n.x, n.y };
    m.m_size = { 100, 60 };
    m.m_text = n.text;
    return m;
}

std::vector<CMemo> Records(const std::vector<N>& notes)
{
    std::vector<CMemo> records;
    for (const N& n : notes)
        records.push_back(Make(n));
    return records;
}

// "x,y text"; another version shows as "+x,y text".
std::string Describe(const CMemo& m)
{
    // Built in code page 932 like the note text, with the same time string that the table test
    // passes to MergedMemos. If the two differ, the mark is not recognised and the "+" is missing.
    const std::string mark = cp932::FromUtf8("（別の版 2026/12/20 10:00）") + "\r\n";
    std::string text = m.m_text;
    std::string head;
    if (text.compare(0, mark.size(), mark) == 0) {
        head = "+";
        text.erase(0, mark.size());
    }
    return head + std::to_string(m.m_pos.x) + "," + std::to_string(m.m_pos.y) + " " + text;
}

// One three-way merge: base is the last common state, ours and theirs are what each side made of
// it. merged is compared in order, so a row also fixes where a note ends up.
struct MergeCase {
    const char* name;
    std::vector<N> base, ours, theirs;
    std::vector<std::string> merged;
    int conflicts;
    // pinned[i] belongs to ours[i]. A pinned note is neither overwritten nor deleted by the other
    // side: with A and B pinned and only A_there on the other side, A stays, A_there is added
    // beside it as a conflict, and B survives.
    std::vector<bool> pinned = {};
    // Absence from theirs then does not count as a deletion, and a differing version is put beside
    // ours instead of replacing it.
    bool unionOnly = false;
};

const N A { 8, 8, "a\r\nline" }, B { 200, 8, "b" }, C { 400, 8, "c" }, D { 600, 8, "d" };
// These variants differ from A in one respect each, the place or a line after the first, so they
// can still be paired with it.
const N A_moved { 80, 80, "a\r\nline" }, A_here { 8, 8, "a\r\nhere" }, A_there { 8, 8, "a\r\nthere" };
// A_new_first keeps only the place and A_moved_edited only the first line, so each tests one of
// the two ways to pair.
const N A_new_first { 8, 8, "x\r\nline" }, A_moved_edited { 80, 80, "a\r\nmoved" };
// X shares neither place nor first line with A, so it counts as a new note.
const N X { 96, 96, "x" }, B_there { 200, 8, "b there" }, B_here { 200, 8, "b here" };

// Notes have no identifier and are paired with the base by place or first line. With A as base, X
// here and A_there on the other side, X pairs with nothing: it counts as added, A counts as
// deleted here but changed there, and both notes are kept with no conflict. A change thus
// outweighs a deletion. Pairing is one to one, so of two equal B notes exactly one goes when the
// other side has one left. Notes of ours come first, then those added from theirs.
const MergeCase kCases[] = {
    { "unchanged", { A, B }, { A, B }, { A, B }, { "8,8 a\r\nline", "200,8 b" }, 0 },
    { "added there", { A }, { A }, { A, C }, { "8,8 a\r\nline", "400,8 c" }, 0 },
    { "added here", { A }, { A, C }, { A }, { "8,8 a\r\nline", "400,8 c" }, 0 },
    { "added on both sides", { A }, { A, C }, { A, D }, { "8,8 a\r\nline", "400,8 c", "600,8 d" }, 0 },
    { "the same added on both sides", { A }, { A, C }, { A, C }, { "8,8 a\r\nline", "400,8 c" }, 0 },
    { "changed there", { A, B }, { A, B }, { A_there, B }, { "8,8 a\r\nthere", "200,8 b" }, 0 },
    { "moved here", { A, B }, { A_moved, B }, { A, B }, { "80,80 a\r\nline", "200,8 b" }, 0 },
    { "changed on both sides", { A }, { A_here }, { A_there }, { "8,8 a\r\nhere", "+8,8 a\r\nthere" }, 1 },
    { "the same change on both sides", { A }, { A_here }, { A_here }, { "8,8 a\r\nhere" }, 0 },
    { "moved here, edited there", { A }, { A_moved }, { A_there }, { "80,80 a\r\nline", "+8,8 a\r\nthere" }, 1 },
    { "first line changed in place pairs by place", { A }, { A }, { A_new_first }, { "8,8 x\r\nline" }, 0 },
    { "moved and edited pairs by first line", { A }, { A_moved_edited }, { A }, { "80,80 a\r\nmoved" }, 0 },
    { "place and first line changed: kept beside", { A }, { X }, { A_there }, { "96,96 x", "8,8 a\r\nthere" }, 0 },
    { "deleted there", { A, B }, { A, B }, { A }, { "8,8 a\r\nline" }, 0 },
    { "deleted here", { A, B }, { A }, { A, B }, { "8,8 a\r\nline" }, 0 },
    { "deleted on both sides", { A, B }, { A }, { A }, { "8,8 a\r\nline" }, 0 },
    { "deleted here, changed there", { A, B }, { A }, { A, B_there }, { "8,8 a\r\nline", "200,8 b there" }, 0 },
    { "deleted there, changed here", { A, B }, { A, B_here }, { A }, { "8,8 a\r\nline", "200,8 b here" }, 0 },
    { "one of two equal notes deleted there", { B, B }, { B, B }, { B }, { "200,8 b" }, 0 },
    { "an edited note is neither replaced nor removed", { A, B }, { A, B }, { A_there },
        { "8,8 a\r\nline", "+8,8 a\r\nthere", "200,8 b" }, 1, { true, true } },
    { "a conflict copy takes nothing away", { A, B }, { A, B }, { A_there, C },
        { "8,8 a\r\nline", "+8,8 a\r\nthere", "200,8 b", "400,8 c" }, 1, {}, true },
    { "a conflict copy without a base is a union", {}, { A, B }, { B, A, C },
        { "8,8 a\r\nline", "200,8 b", "400,8 c" }, 0, {}, true },
};

} // namespace

TEST(MemoMerge, TableOfCases)
{
    for (const MergeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<CMemo> base = Records(c.base), ours = Records(c.ours), theirs = Records(c.theirs);
        // MergeMemos decides and MergedMemos builds the notes from that result, so both must get
        // the same pointers and the same theirs. The pointed-to vector stays unchanged between the
        // calls.
        std::vector<const CMemo*> ourPointers;
        for (const CMemo& m : ours)
            ourPointers.push_back(&m);
        MergeOptions options;
        options.pinned = c.pinned;
        options.unionOnly = c.unionOnly;
        const MergeResult result = MergeMemos(base, ourPointers, theirs, options);
        std::vector<std::string> merged;
        // With a shift of 0 the other version keeps its own coordinates, so the table can state
        // plain positions such as "+8,8".
        for (const CMemo& m : MergedMemos(result, ourPointers, theirs, "2026/12/20 10:00", 0))
            merged.push_back(Describe(m));
        EXPECT_EQ(merged, c.merged);
        EXPECT_EQ(result.conflicts, c.conflicts);
    }
}

TEST(MemoMerge, OtherVersionIsOffsetAndMarkedAndOursIsUntouched)
{
    const std::vector<CMemo> base = Records({ A }), ours = Records({ A_here }), theirs = Records({ A_there });
    const std::vector<const CMemo*> ourPointers { &ours[0] };
    const MergeResult result = MergeMemos(base, ourPointers, theirs);
    const std::vector<CMemo> merged = MergedMemos(result, ourPointers, theirs, "2026/12/20 10:00", 8);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].m_pos, (CPoint { 8, 8 }));
    // The shift of 8 is added to both coordinates of the other version, 8 + 8 = 16, so it does not
    // cover ours exactly.
    EXPECT_EQ(merged[1].m_pos, (CPoint { 16, 16 }));
    std::string first;
    ASSERT_TRUE(cp932::ToUtf8(merged[1].m_text, first));
    EXPECT_EQ(first, "（別の版 2026/12/20 10:00）\r\na\r\nthere");
}

// The title is the key here. "red" changed on both sides, so both versions stay and the other one
// gets a marked title. "gone" is unchanged here and absent there, so it is dropped, and "kept"
// takes the colour 30 from the side that changed it.
TEST(StyleMerge, StylesPairByTitle)
{
    const auto style = [](const char* title, COLORREF back) {
        // Starts from the built-in style so that only title and colour can cause a difference.
        CMemoStl s = CMemoStl::BuiltInDefault();
        s.m_title = title;
        s.m_backColor = back;
        return s;
    };
    const std::vector<CMemoStl> base { style("red", 1), style("gone", 2), style("kept", 3) };
    const std::vector<CMemoStl> ours { style("red", 10), style("gone", 2), style("kept", 3), style("mine", 4) };
    const std::vector<CMemoStl> theirs { style("red", 20), style("kept", 30), style("yours", 5) };
    std::vector<const CMemoStl*> ourPointers;
    for (const CMemoStl& s : ours)
        ourPointers.push_back(&s);
    const MergeResult result = MergeStyles(base, ourPointers, theirs);
    std::vector<std::string> merged;
    // The titles are converted to UTF-8 because the expected strings below are UTF-8 literals.
    for (const CMemoStl& s : MergedStyles(result, ourPointers, theirs))
        merged.push_back(cp932::ToUtf8Lossy(s.m_title) + "=" + std::to_string(s.m_backColor));
    // Styles follow the order of ours, with the other version right after its pair, and the one
    // added by theirs comes last.
    const std::vector<std::string> expected { "red=10", "red（別の版）=20", "kept=30", "mine=4", "yours=5" };
    EXPECT_EQ(merged, expected);
    EXPECT_EQ(result.conflicts, 1);
}

// A name counts as a copy only if it starts with the data file's own stem and ends with its
// extension. The data file itself, a prefix before the stem, a suffix after the extension and a
// date one digit short are refused.
TEST(ConflictCopies, NamesOfTheSyncTools)
{
    const struct {
        const char* name;
        const char* dataFile;
        bool copy;
    } cases[] = {
        { "Fusenpad.sync-conflict-20261220-101500-ABCDEF7.dat", "Fusenpad.dat", true },
        { "MemoStyl.sync-conflict-20261220-101500-ABCDEF7.dat", "MemoStyl.dat", true },
        { "MemoStyl.sync-conflict-20261220-101500-ABCDEF7.dat", "Fusenpad.dat", false },
        { "Fusenpad (conflicted copy 2026-12-20 101500).dat", "Fusenpad.dat", true },
        { "Fusenpad (Taro's conflicted copy 2026-12-20).dat", "Fusenpad.dat", true },
        { "Fusenpad (Taro's conflicted copy 2026-12-20) (1).dat", "Fusenpad.dat", true },
        { "Fusenpad.dat", "Fusenpad.dat", false },
        { "Fusenpad.dat.Ab12Cd", "Fusenpad.dat", false },
        { "Fusenpad.sync-conflict-2026122-101500-ABCDEF7.dat", "Fusenpad.dat", false },
        { "XFusenpad (conflicted copy 2026-12-20 101500).dat", "Fusenpad.dat", false },
        { "Fusenpad (conflicted copy 2026-12-20 101500).dat.tmp", "Fusenpad.dat", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsConflictCopyName(c.name, c.dataFile), c.copy) << c.name;
}

TEST(FileIdentity, AReplacedFileIsAnotherVersionEvenWithTheSameBytes)
{
    // The process id keeps parallel runs out of each other's folder.
    const std::filesystem::path dir = std::filesystem::temp_directory_path()
        / ("fusenpad-identity-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "Fusenpad.dat").string();
    EXPECT_FALSE(StatFile(path).exists);
    WriteFile(path, "abc");
    const FileIdentity first = StatFile(path);
    EXPECT_TRUE(first.exists);
    EXPECT_TRUE(first.SameFile(StatFile(path)));
    // The new file is made while the old one still exists, so the two cannot share an inode
    // number. After the rename the bytes are equal, yet SameFile must tell them apart.
    WriteFile(dir / "new", "abc");
    std::filesystem::rename(dir / "new", path);
    EXPECT_FALSE(first.SameFile(StatFile(path)));
    // The hash depends on the bytes alone, in contrast to the identity above.
    EXPECT_EQ(HashBytes("abc"), HashBytes(std::string("abc")));
    EXPECT_NE(HashBytes("abc"), HashBytes("abd"));
    // The checks above are non-fatal, so a failed one still reaches this cleanup.
    std::filesystem::remove_all(dir);
}
