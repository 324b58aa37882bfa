// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "model/CMemoList.h"
#include "model/DailyBackup.h"
#include "model/MemoTrash.h"
#include "model/ModelState.h"

namespace fs = std::filesystem;

namespace {

// Checks the daily copies of the data files and the file of deleted notes on a real file system.
// Each test gets a new temporary folder that is removed with its contents afterwards, and two
// aliases let both groups of tests share this fixture under their own suite names. BackupDataFile
// is given the date as numbers, so the tests step through days without touching a clock. The trash
// is a vector in memory that PushToTrash changes and that SaveTrash and LoadTrash carry to and
// from disk.
class Folder : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array.
        char pattern[] = "/tmp/fusenpad-backup-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    void Write(const std::string& name, const std::string& bytes)
    {
        // The temporary stream is closed at the end of the statement, so the bytes are in the file
        // before the next call reads it.
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
    }
    std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> Backups()
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(m_dir / kBackupFolder))
            names.push_back(e.path().filename().string());
        // Directory iteration has no fixed order; sorting lets a test check names by index.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_dir;
};

using DailyBackup = Folder;

TEST_F(DailyBackup, CopiesOncePerDayTheFileAsItWasBeforeTheSaves)
{
    std::string error;
    Write("Fusenpad.dat", "morning");
    ASSERT_TRUE(BackupDataFile(m_dir, "Fusenpad.dat", 2026, 12, 20, kBackupsKept, error)) << error;
    // The second call on the same day must keep the copy with "morning"; the changed contents are
    // first copied on the 21st.
    Write("Fusenpad.dat", "noon");
    ASSERT_TRUE(BackupDataFile(m_dir, "Fusenpad.dat", 2026, 12, 20, kBackupsKept, error)) << error;
    EXPECT_EQ(Read(m_dir / "backups/Fusenpad-20261220.dat"), "morning");
    // The copies hold the user's notes, so the folder must be closed to group and others.
    EXPECT_EQ(fs::status(m_dir / "backups").permissions() & fs::perms::all, fs::perms::owner_all);

    ASSERT_TRUE(BackupDataFile(m_dir, "Fusenpad.dat", 2026, 12, 21, kBackupsKept, error)) << error;
    EXPECT_EQ(Read(m_dir / "backups/Fusenpad-20261221.dat"), "noon");
}

TEST_F(DailyBackup, KeepsTheNewestCopiesOfEachFileOnly)
{
    std::string error;
    Write("Fusenpad.dat", "notes");
    Write("MemoStyl.dat", "styles");
    fs::create_directory(m_dir / kBackupFolder);
    Write("backups/unrelated.txt", "x");
    for (int day = 1; day <= 20; ++day) {
        ASSERT_TRUE(BackupDataFile(m_dir, "Fusenpad.dat", 2026, 11, day, kBackupsKept, error)) << error;
        if (day > 15) {
            ASSERT_TRUE(BackupDataFile(m_dir, "MemoStyl.dat", 2026, 11, day, kBackupsKept, error)) << error;
        }
    }
    const std::vector<std::string> names = Backups();
    // The first file was copied on 20 days and the newest 14 copies stay, days 7 to 20. The second
    // has 5, days 16 to 20, because the limit counts per file. The unrelated file is neither
    // counted nor removed, which makes 20 entries.
    ASSERT_EQ(names.size(), 14u + 5u + 1u);
    EXPECT_EQ(names.front(), "Fusenpad-20261107.dat");
    EXPECT_EQ(names[13], "Fusenpad-20261120.dat");
    EXPECT_EQ(names[14], "MemoStyl-20261116.dat");
    EXPECT_EQ(names.back(), "unrelated.txt");
}

TEST_F(DailyBackup, MissingFileNeedsNoCopyAndAFailureIsReported)
{
    std::string error;
    // No data file means nothing to copy, which counts as success and does not even create the
    // folder.
    EXPECT_TRUE(BackupDataFile(m_dir, "Fusenpad.dat", 2026, 12, 20, kBackupsKept, error));
    EXPECT_FALSE(fs::exists(m_dir / kBackupFolder));

    Write("Fusenpad.dat", "notes");
    Write("backups", "a file where the folder belongs");
    EXPECT_FALSE(BackupDataFile(m_dir, "Fusenpad.dat", 2026, 12, 20, kBackupsKept, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Read(m_dir / "Fusenpad.dat"), "notes");
}

// Links planted in place of the program's own files: the backups and the trash never reach
// what they point to.
TEST_F(DailyBackup, PlantedLinksAreNeverFollowed)
{
    const fs::path elsewhere = m_dir / "elsewhere";
    fs::create_directory(elsewhere);
    Write("Fusenpad.dat", "notes");
    fs::create_directory_symlink(elsewhere, m_dir / kBackupFolder);
    std::string error;
    EXPECT_FALSE(BackupDataFile(m_dir, "Fusenpad.dat", 2026, 12, 20, kBackupsKept, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_empty(elsewhere));

    // A link in place of the day's copy: nothing is written through it.
    fs::remove(m_dir / kBackupFolder);
    fs::create_directory(m_dir / kBackupFolder);
    Write("victim", "someone's file");
    fs::create_symlink(m_dir / "victim", m_dir / kBackupFolder / "Fusenpad-20261221.dat");
    // Unlike a linked folder, a link under the day's file name is no failure: the call succeeds
    // and the target keeps its contents.
    EXPECT_TRUE(BackupDataFile(m_dir, "Fusenpad.dat", 2026, 12, 21, kBackupsKept, error)) << error;
    EXPECT_EQ(Read(m_dir / "victim"), "someone's file");

    // The trash replaces a link with its own file and reads none through one.
    const fs::path trash = m_dir / kTrashFileName;
    fs::create_symlink(m_dir / "victim", trash);
    std::vector<CMemo> records;
    EXPECT_FALSE(LoadTrash(trash.string(), records).ok);
    CMemo memo;
    memo.m_text = "deleted";
    PushToTrash(records, memo);
    ASSERT_TRUE(SaveTrash(trash.string(), records).ok);
    EXPECT_FALSE(fs::is_symlink(trash));
    EXPECT_EQ(Read(m_dir / "victim"), "someone's file");
    // The vector already holds one note, so a size of 1 shows that loading replaces the contents
    // instead of adding to them.
    ASSERT_TRUE(LoadTrash(trash.string(), records).ok);
    EXPECT_EQ(records.size(), 1u);
}

using Trash = Folder;

TEST_F(Trash, NewestFirstRecordsKeptWholeAndCapped)
{
    const std::string path = (m_dir / kTrashFileName).string();
    std::vector<CMemo> trash;
    ASSERT_TRUE(LoadTrash(path, trash).ok);
    EXPECT_TRUE(trash.empty());
    // An empty file is an empty trash, not a damaged one.
    Write(kTrashFileName, "");
    ASSERT_TRUE(LoadTrash(path, trash).ok);
    EXPECT_TRUE(trash.empty());

    g_model.bModified = 1;
    // With 105 pushes and room for 100, notes 0 to 4 drop out, which leaves note 104 at the front
    // and note 5 at the back.
    for (int i = 0; i < 105; ++i) {
        CMemo memo;
        memo.m_text = "note " + std::to_string(i);
        memo.m_pos = { i, -i };
        PushToTrash(trash, memo);
        ASSERT_TRUE(SaveTrash(path, trash).ok);
    }
    // Writing the trash is no save of the notes.
    EXPECT_EQ(g_model.bModified, 1);

    std::vector<CMemo> read;
    ASSERT_TRUE(LoadTrash(path, read).ok);
    ASSERT_EQ(read.size(), kTrashCapacity);
    EXPECT_EQ(read.front().m_text, "note 104");
    EXPECT_EQ(read.front().m_pos.x, 104);
    EXPECT_EQ(read.back().m_text, "note 5");
    std::vector<const CMemo*> a, b;
    for (const CMemo& m : trash)
        a.push_back(&m);
    for (const CMemo& m : read)
        b.push_back(&m);
    // Comparing the two written streams covers the stored fields at once, without a check for
    // each.
    EXPECT_EQ(WriteMemoStream(a), WriteMemoStream(b));
}

} // namespace
