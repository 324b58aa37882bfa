// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "model/MemoFile.h"
#include "model/ModelState.h"
#include "model/RecoveryJournal.h"
#include "model_files.h"

namespace fs = std::filesystem;

namespace {

// Exercises loading, saving, setting aside and recovering data files in a real temporary folder
// that is made for each test and removed after it. The tests put a known file in place, act on it
// or make a step fail, then compare bytes, mode and folder listing with what must remain.
// MemoVersion builds contents that can be made again from a version number, so a whole file can be
// checked against it. A recovery has a fixed order: the journal is written, the damaged file
// renamed, the readable notes saved, and EndRecovery called once the user was told.
mode_t ModeOf(const fs::path& path)
{
    struct stat info { };
    // The mask drops the file type and keeps the permission bits. A path that can't be examined
    // gives 0, which matches none of the modes expected here.
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A memo file's bytes for version v of a changing set of notes; every note's text carries v,
// so a file is one version or damaged.
std::string MemoVersion(int notes, long v)
{
    // Sized once before addresses are taken; growing the vector in the loop would leave the
    // earlier pointers dangling.
    std::vector<CMemo> records(static_cast<std::size_t>(notes));
    std::vector<const CMemo*> pointers;
    for (int i = 0; i < notes; ++i) {
        records[i].m_pos = { i, static_cast<int>(v % 1000) };
        records[i].m_size = { 120, 80 };
        // The padding changes record lengths between versions, so their boundaries move as well.
        // Version 7, note 19 gets (7 + 19) % 50 = 26 letters. The text depends on v and i but not
        // on the number of notes, which the recovery test relies on.
        records[i].m_text = "version " + std::to_string(v) + " note " + std::to_string(i)
            + std::string(static_cast<std::size_t>((v + i) % 50), 'x');
        pointers.push_back(&records[i]);
    }
    return WriteMemoStream(pointers);
}

class DataFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and
        // afterwards pattern holds the real path.
        std::string pattern = (fs::temp_directory_path() / "datafile_tests.XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        // The write fault and g_model.bModified outlive a test in the same process, and a failed
        // ASSERT can leave one before it puts them back.
        SetWriteFault(WriteStep::Open, 0);
        fs::remove_all(m_dir);
        g_model.bModified = 0;
    }
    std::vector<std::string> Entries() const { return EntriesOf(m_dir); }
    static std::vector<std::string> EntriesOf(const fs::path& dir)
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified, so the names are sorted to make comparisons with a fixed
        // list possible.
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path m_dir;
};

TEST_F(DataFolder, OnlyRegularFilesOfBoundedSizeAreRead)
{
    const fs::path fifo = m_dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // This device delivers zeros without end, so a read that trusted the name alone would not
    // finish. Opening the FIFO for reading would normally wait for a writer.
    fs::create_symlink("/dev/zero", m_dir / "zero");
    fs::create_directory(m_dir / "folder");
    WriteFile(m_dir / "small", "abc");
    fs::create_symlink(m_dir / "small", m_dir / "link");

    struct Case {
        const char* name;
        Links links;
        bool ok;
        bool missing;
        std::string bytes;
    };
    // "link" appears twice because the same path is accepted or refused by the Links argument. An
    // absent file is a success with missing set, which lets a caller tell it from a file that
    // could not be read.
    const Case cases[] = {
        { "fifo", Links::Follow, false, false, "" },
        { "zero", Links::Follow, false, false, "" },
        { "folder", Links::Follow, false, false, "" },
        { "small", Links::Follow, true, false, "abc" },
        { "link", Links::Follow, true, false, "abc" },
        { "link", Links::Refuse, false, false, "" },
        { "absent", Links::Follow, true, true, "" },
    };
    for (const Case& c : cases) {
        // The old contents show whether the buffer is emptied on failure and for an absent file.
        std::string bytes = "stale";
        const FileResult r = ReadDataFile((m_dir / c.name).string(), bytes, c.links);
        EXPECT_EQ(r.ok, c.ok) << c.name;
        EXPECT_EQ(r.missing, c.missing) << c.name;
        EXPECT_EQ(bytes, c.bytes) << c.name;
        EXPECT_EQ(r.error.empty(), c.ok) << c.name;
    }

    // A memo or style file that is a FIFO fails like a damaged one instead of blocking.
    std::vector<CMemo> records;
    EXPECT_FALSE(LoadMemos(fifo.string(), records).ok);
    CStyleList styles;
    EXPECT_FALSE(LoadStyles(fifo.string(), styles).ok);
}

// Each step of a save failing in turn: the old file stays byte for byte, no temporary file
// stays behind, the error is told and the notes still count as unsaved.
TEST_F(DataFolder, SaveFailingAtAnyStepKeepsTheOldFile)
{
    const fs::path path = m_dir / kMemoFileName;
    const std::string old = MemoVersion(3, 1);
    CMemo memo;
    memo.m_text = std::string(10000, 'n');
    CMemoList list;
    list.AddTail(&memo);

    // SyncFolder is in the list too: even when only that step fails, the old bytes must be found
    // under the name afterwards.
    const WriteStep steps[]
        = { WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Rename, WriteStep::SyncFolder };
    for (const WriteStep step : steps) {
        for (const int error : { ENOSPC, EIO }) {
            SCOPED_TRACE(testing::Message() << "step " << int(step) << " errno " << error);
            WriteFile(path, old);
            // A new file under the common umask 022 would not get 0640, so a lost mode shows up.
            ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
            g_model.bModified = 1;
            SetWriteFault(step, error);
            const FileResult r = SaveMemos(path.string(), list);
            // Switched off before the checks, so that a later write in this test does not fail by
            // accident.
            SetWriteFault(step, 0);
            EXPECT_FALSE(r.ok);
            // The system's own reason must reach the message, not just the fact that saving
            // failed.
            EXPECT_NE(r.error.find(std::strerror(error)), std::string::npos) << r.error;
            EXPECT_EQ(g_model.bModified, 1);
            EXPECT_EQ(ReadFile(path), old);
            EXPECT_EQ(ModeOf(path), 0640u);
            // The exact listing also proves that no temporary file was left.
            EXPECT_EQ(Entries(), std::vector<std::string> { kMemoFileName });
        }
    }

    // The same save without a fault goes through and keeps the mode.
    ASSERT_TRUE(SaveMemos(path.string(), list).ok);
    EXPECT_EQ(g_model.bModified, 0);
    EXPECT_EQ(ModeOf(path), 0640u);
    EXPECT_EQ(Entries(), std::vector<std::string> { kMemoFileName });
}

// A real full disk: a tiny tmpfs in a mount namespace of this process (root only).
TEST_F(DataFolder, SaveOnAFullFileSystemKeepsTheOldFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to mount a file system";
    // Making the mounts private first keeps the tmpfs below from spreading to the rest of the
    // system. The process stays in the new namespace after this test.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "no private mount namespace: " << std::strerror(errno);
    const fs::path mountPoint = m_dir / "small";
    fs::create_directory(mountPoint);
    ASSERT_EQ(::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=256k,mode=0700"), 0)
        << std::strerror(errno);
    // The destructor also runs when an ASSERT returns early. It has to run before TearDown, since
    // remove_all can't delete a folder that is still a mount point.
    struct Unmount {
        fs::path point;
        ~Unmount() { ::umount2(point.c_str(), MNT_DETACH); }
    } unmount { mountPoint };

    const fs::path path = mountPoint / kMemoFileName;
    const std::string old = MemoVersion(100, 7);
    WriteFile(path, old);
    ASSERT_EQ(ReadFile(path), old);
    {
        std::ofstream filler(mountPoint / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        // Flushing each block brings the full disk to light at once: the stream turns bad and the
        // next write ends the loop. The enclosing block closes the file before the save starts.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            filler.flush();
    }

    CMemo memo;
    memo.m_text = std::string(100000, 'n');
    CMemoList list;
    list.AddTail(&memo);
    g_model.bModified = 1;
    const FileResult r = SaveMemos(path.string(), list);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(std::strerror(ENOSPC)), std::string::npos) << r.error;
    EXPECT_EQ(g_model.bModified, 1);
    EXPECT_EQ(ReadFile(path), old);
    // The list is sorted by byte value, so the capital F comes before "filler".
    EXPECT_EQ(EntriesOf(mountPoint), (std::vector<std::string> { kMemoFileName, "filler" }));

    // Once there is room again the same save succeeds.
    fs::remove(mountPoint / "filler");
    EXPECT_TRUE(SaveMemos(path.string(), list).ok);
    EXPECT_EQ(g_model.bModified, 0);
}

TEST_F(DataFolder, StartUpRemovesOnlyTheSavesOwnTemporaries)
{
    const fs::path path = m_dir / kMemoFileName;
    WriteFile(path, "data");
    for (const char* name : { "Fusenpad.dat.a1B2c3", "Fusenpad.dat.ZZZZZZ" })
        WriteFile(m_dir / name, "complete but never renamed");
    // A temporary is the file's name, a dot and six letters or digits. "abc" is too short and
    // "abc-de" has a dash, while "folder" and "linkto" fit the pattern but are not regular files.
    // The last two names belong to other files.
    const std::vector<std::string> kept
        = { "Fusenpad.dat", "Fusenpad.dat.abc", "Fusenpad.dat.abc-de", "Fusenpad.dat.broken-20260101-000000",
              "Fusenpad.dat.folder", "Fusenpad.dat.linkto", "MemoStyl.dat.a1B2c3", "xFusenpad.dat.a1B2c3" };
    for (const char* name : { "Fusenpad.dat.abc", "Fusenpad.dat.abc-de",
             "Fusenpad.dat.broken-20260101-000000", "MemoStyl.dat.a1B2c3", "xFusenpad.dat.a1B2c3" })
        WriteFile(m_dir / name, "keep");
    fs::create_directory(m_dir / "Fusenpad.dat.folder");
    fs::create_symlink(m_dir / "Fusenpad.dat.abc", m_dir / "Fusenpad.dat.linkto");

    RemoveLeftoverTemporaries(path.string());
    EXPECT_EQ(Entries(), kept);

    // Through a link: the saves wrote next to the target, a copy set aside next to the link.
    const fs::path elsewhere = m_dir / "elsewhere";
    fs::create_directory(elsewhere);
    WriteFile(elsewhere / "real.dat", "data");
    WriteFile(elsewhere / "real.dat.Q1w2E3", "left over");
    fs::create_symlink(elsewhere / "real.dat", m_dir / kStyleFileName);
    // Both places are cleared: the folder of the link's target and the folder of the link itself,
    // where MemoStyl.dat.a1B2c3 has been kept until now.
    RemoveLeftoverTemporaries((m_dir / kStyleFileName).string());
    EXPECT_EQ(EntriesOf(elsewhere), std::vector<std::string> { "real.dat" });
    EXPECT_FALSE(fs::exists(m_dir / "MemoStyl.dat.a1B2c3"));
    EXPECT_TRUE(fs::exists(m_dir / "xFusenpad.dat.a1B2c3"));
}

TEST_F(DataFolder, DamagedFileIsRenamedAsideKeepingItsLinkAndMode)
{
    const fs::path path = m_dir / kMemoFileName;
    const std::string damaged = MemoVersion(2, 3).substr(0, 200);
    WriteFile(path, damaged);
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    const std::string aside = SetAsideDataFile(path.string(), "20260102-030405");
    EXPECT_EQ(aside, "Fusenpad.dat.broken-20260102-030405");
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(ReadFile(m_dir / aside), damaged);
    EXPECT_EQ(ModeOf(m_dir / aside), 0644u);
    ASSERT_TRUE(WriteFileAtomically(path.string(), "recovered").ok);
    // The same stamp a second time gets a "-2", so the copy set aside first is not overwritten.
    EXPECT_EQ(SetAsideDataFile(path.string(), "20260102-030405"), "Fusenpad.dat.broken-20260102-030405-2");
    EXPECT_EQ(ReadFile(m_dir / "Fusenpad.dat.broken-20260102-030405-2"), "recovered");

    // Through a link the file it points to moves, in its own folder; the link stays and the
    // next write through it makes the file again.
    const fs::path elsewhere = m_dir / "elsewhere";
    fs::create_directory(elsewhere);
    const fs::path target = elsewhere / "target.dat";
    WriteFile(target, damaged);
    const fs::path link = m_dir / kStyleFileName;
    fs::create_symlink(target, link);
    // The result is a bare name when the file stays in the folder of the given path, but a full
    // path here, because the target lives elsewhere.
    EXPECT_EQ(SetAsideDataFile(link.string(), "1"), (elsewhere / "target.dat.broken-1").string());
    EXPECT_EQ(ReadFile(elsewhere / "target.dat.broken-1"), damaged);
    ASSERT_TRUE(WriteFileAtomically(link.string(), "recovered").ok);
    // A rename onto the link's own name would have replaced it with a plain file; the write has to
    // go to the target.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(target), "recovered");

    // A FIFO is moved away without blocking.
    const fs::path fifo = m_dir / "fifo.dat";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(SetAsideDataFile(fifo.string(), "2"), "fifo.dat.broken-2");
    EXPECT_FALSE(fs::exists(fifo));
    EXPECT_TRUE(fs::is_fifo(m_dir / "fifo.dat.broken-2"));
}

// A sparse file past the size limit with whole notes in front: they are read, and moving it
// aside takes no room.
TEST_F(DataFolder, OversizedFileKeepsTheRecordsBeforeTheLimit)
{
    const fs::path path = m_dir / kMemoFileName;
    const std::string notes = MemoVersion(20, 7);
    WriteFile(path, notes);
    // Growing the file to 300 MiB adds zeros after the notes without using disk blocks on a file
    // system with sparse files.
    fs::resize_file(path, std::uint64_t(300) << 20);
    std::vector<CMemo> records;
    const FileResult r = LoadMemos(path.string(), records);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.offset, kMaxDataFileSize);
    // Stops the test on a wrong count, since records[19] is read next.
    ASSERT_EQ(records.size(), 20u);
    EXPECT_EQ(records[19].m_text.substr(0, 17), "version 7 note 19");

    struct stat before { };
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    const std::string aside = SetAsideDataFile(path.string(), "1");
    ASSERT_FALSE(aside.empty());
    struct stat after { };
    ASSERT_EQ(::stat((m_dir / aside).c_str(), &after), 0);
    // The same inode shows that the file was renamed; a copy would have a new one.
    EXPECT_EQ(after.st_ino, before.st_ino);
    // st_blocks counts units of 512 bytes, so this is the space really used: below 1 MiB for a
    // file whose length is 300 MiB.
    EXPECT_LT(after.st_blocks * 512, 1 << 20);
}

// An empty file holds nothing and is not damaged; a file its user made read-only is not
// replaced, even by root, and the save says so.
TEST_F(DataFolder, EmptyFilesReadAsNoRecordsAndReadOnlyOnesStay)
{
    const fs::path path = m_dir / "file.dat";
    WriteFile(path, "");
    std::vector<CMemo> records;
    EXPECT_TRUE(LoadMemos(path.string(), records).ok);
    EXPECT_TRUE(records.empty());
    CStyleList styles;
    EXPECT_TRUE(LoadStyles(path.string(), styles).ok);
    EXPECT_EQ(styles.GetCount(), 0u);

    // Both link modes are tried, as each must respect the read-only mode.
    for (const Links links : { Links::Follow, Links::Refuse }) {
        WriteFile(path, "protected");
        ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
        const FileResult w = WriteFileAtomically(path.string(), "new", links);
        EXPECT_FALSE(w.ok);
        EXPECT_FALSE(w.error.empty());
        EXPECT_EQ(ReadFile(path), "protected");
        EXPECT_EQ(ModeOf(path), 0444u);
        // Made writable again so that the next round can refill the file when the test does not
        // run as root.
        ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    }
    EXPECT_EQ(Entries(), std::vector<std::string> { "file.dat" });
}

// A kill at each step of a recovery: the next start finishes it and still knows where the
// damaged original is, until the user was told.
TEST_F(DataFolder, RecoveryInterruptedAtAnyStepIsFinishedNextTime)
{
    const fs::path path = m_dir / kMemoFileName;
    const std::string damaged = MemoVersion(3, 5).substr(0, 400); // two notes whole
    enum class KilledAfter { Journal, Rename, Write };
    for (const KilledAfter step : { KilledAfter::Journal, KilledAfter::Rename, KilledAfter::Write }) {
        SCOPED_TRACE(static_cast<int>(step));
        // Each round starts from an empty folder, so the files of the round before can't pass for
        // results of this one.
        fs::remove_all(m_dir);
        fs::create_directory(m_dir);
        WriteFile(path, damaged);
        std::vector<CMemo> records;
        ASSERT_FALSE(LoadMemos(path.string(), records).ok);
        ASSERT_EQ(records.size(), 2u);
        if (step == KilledAfter::Journal) {
            // Only the journal was written: the rename never happened.
            WriteFile(m_dir / "Fusenpad.dat.recovering", (m_dir / "Fusenpad.dat.broken-1").string() + "\n");
        } else {
            // Writes the journal and then renames the damaged file, so from here on nothing is
            // left at path until the readable notes are saved.
            ASSERT_EQ(BeginRecovery(path.string(), "1"), "Fusenpad.dat.broken-1");
            if (step == KilledAfter::Write) {
                ASSERT_TRUE(WriteFileAtomically(path.string(), MemoVersion(2, 5)).ok);
            }
        }

        const std::optional<ResumedRecovery> resumed = ResumeRecovery(path.string());
        // The original is still in its place, so there is nothing to resume: the journal is
        // dropped, and the damaged file waits for an ordinary load to find it.
        if (step == KilledAfter::Journal) {
            EXPECT_FALSE(resumed);
            EXPECT_EQ(ReadFile(path), damaged);
            EXPECT_EQ(Entries(), std::vector<std::string> { "Fusenpad.dat" });
            continue;
        }
        ASSERT_TRUE(resumed);
        EXPECT_EQ(resumed->aside, "Fusenpad.dat.broken-1");
        EXPECT_EQ(resumed->kept, 2u);
        // The damaged copy is read again, and its error is passed on so that the user can still be
        // told.
        EXPECT_FALSE(resumed->read.ok);
        EXPECT_EQ(ReadFile(m_dir / "Fusenpad.dat.broken-1"), damaged);
        // Holds for both remaining steps: after Rename the resume has to write the two notes
        // itself, after Write they are already there.
        EXPECT_EQ(ReadFile(path), MemoVersion(2, 5));
        // Told: the journal goes, the new file has the old one's mode, the next start is silent.
        ASSERT_EQ(::chmod((m_dir / "Fusenpad.dat.broken-1").c_str(), 0640), 0);
        EndRecovery(path.string());
        // The mode was changed on the copy set aside just before, so 0640 can only have come from
        // there.
        EXPECT_EQ(ModeOf(path), 0640u);
        EXPECT_FALSE(ResumeRecovery(path.string()));
        EXPECT_EQ(Entries(), (std::vector<std::string> { "Fusenpad.dat", "Fusenpad.dat.broken-1" }));
    }
}

// A helper process saves a changing 1,000-note file in a loop and is killed at random moments:
// every time, the file reads whole and is one of the versions written.
TEST_F(DataFolder, KilledSavesLeaveOneWholeVersion)
{
    constexpr int kNotes = 1000;
    constexpr int kTrials = 200;
    const fs::path path = m_dir / kMemoFileName;
    ASSERT_TRUE(WriteFileAtomically(path.string(), MemoVersion(kNotes, 0)).ok);
    std::mt19937 random(20261220);
    long lastSeen = 0;
    int interrupted = 0;
    int damaged = 0;
    int lostNotes = 0;
    for (int trial = 1; trial <= kTrials; ++trial) {
        // Each trial has a million version numbers to itself, so the number found in the file
        // tells which trial wrote it: trial 3 uses 3000000 to 3999999.
        const long first = trial * 1000000L;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves by _exit or by the signal, so it does not run the test framework's
        // clean-up or delete the folder it shares with the parent.
        if (child == 0) {
            for (long v = first;; ++v)
                if (!WriteFileAtomically(path.string(), MemoVersion(kNotes, v)).ok)
                    ::_exit(2);
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(500, 15000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting first makes sure the child is gone, so the file can't change while it is read.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A failed write ends the child with code 2 instead of the signal, which would make the
        // trial meaningless.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the helper ended by itself";

        const std::string bytes = ReadFile(path);
        std::vector<CMemo> records;
        const FileResult r = ReadMemoStream(bytes, records);
        if (!r.ok || records.size() != kNotes) {
            ++damaged;
            lostNotes += kNotes - static_cast<int>(records.size());
            continue;
        }
        const long v = std::stol(records[0].m_text.substr(std::string("version ").size()));
        // A kill before the first rename of this trial leaves the version seen last time, which is
        // just as valid as one of its own.
        const bool expected = v == lastSeen || (v >= first && v < first + 1000000L);
        // The number alone is not enough: the whole file is built again from v and compared, which
        // exposes a mix of two versions.
        if (!expected || bytes != MemoVersion(kNotes, v))
            ++damaged;
        lastSeen = v;
        // A second entry is a temporary file that was not yet renamed, the sign of a kill in the
        // middle of a save.
        if (Entries().size() > 1)
            ++interrupted;
        RemoveLeftoverTemporaries(path.string());
        EXPECT_EQ(Entries(), std::vector<std::string> { kMemoFileName });
    }
    EXPECT_EQ(damaged, 0);
    EXPECT_EQ(lostNotes, 0);
    // How many kills hit a running save depends on timing, so the number is printed rather than
    // checked; at zero the trials would have shown little.
    std::printf("kill trials %d, killed in the middle of a save %d, files damaged %d, notes lost %d\n",
        kTrials, interrupted, damaged, lostNotes);
}

} // namespace
