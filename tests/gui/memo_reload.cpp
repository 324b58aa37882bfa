// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <algorithm>
#include <string>

#include "doc/DataFiles.h"
#include "doc/DataSync.h"
#include "doc/ProgramState.h"
#include "memo/MemoReload.h"
#include "memo/MemoWindows.h"
#include "memo_fixture.h"
#include "model/MemoFile.h"
#include "model/ModelState.h"

namespace {

class MemoReloadTest : public MemoWndTest {
protected:
    void SetUp() override
    {
        MemoWndTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        g_doc.startDir = QFile::encodeName(m_dir.path()).toStdString();
        InstallMemoReload();
    }
    void TearDown() override
    {
        SetMemoMergeHandler(nullptr);
        MemoWndTest::TearDown();
    }

    CMemoWnd* Note(int x, int y, const char* text)
    {
        CMemo m = Record(x, y, 120, 80);
        m.m_text = text;
        return Make(m);
    }

    // Another program's version, written beside the file and renamed over it.
    void ReplaceFile(const std::vector<const CMemo*>& records) const
    {
        const std::string path = DataFilePath(kMemoFileName);
        ASSERT_TRUE(WriteFileAtomically(path + ".other", WriteMemoStream(records)).ok);
        ASSERT_EQ(std::rename((path + ".other").c_str(), path.c_str()), 0);
    }

    // "x,y text" of every note in the memo file, sorted.
    static std::vector<std::string> FileNotes()
    {
        std::vector<CMemo> records;
        EXPECT_TRUE(LoadMemos(DataFilePath(kMemoFileName), records).ok);
        std::vector<std::string> notes;
        for (const CMemo& m : records)
            notes.push_back(std::to_string(m.m_pos.x) + "," + std::to_string(m.m_pos.y) + " " + m.m_text);
        std::sort(notes.begin(), notes.end());
        return notes;
    }

    static CMemo Changed(const CMemoWnd* w, const char* text)
    {
        CMemo m;
        m.Copy(w->m_memo);
        m.m_text = text;
        return m;
    }

    QTemporaryDir m_dir;
};

// A save meets a file another program changed: its changes come into the windows (a window
// updated in place, a new one, one gone) and the file written holds them with ours.
TEST_F(MemoReloadTest, ASaveMergesAnotherVersionFirst)
{
    CMemoWnd* kept = Note(8, 8, "kept");
    CMemoWnd* changed = Note(200, 8, "changed there");
    const QPointer<CMemoWnd> removed = Note(400, 8, "removed there");
    CMemoWnd* moved = Note(600, 8, "moved here");
    ASSERT_TRUE(SaveMemoFile());

    const CMemo changedThere = Changed(changed, "changed there 2");
    CMemo added = Record(800, 8, 120, 80);
    added.m_text = "new there";
    ReplaceFile({ &kept->m_memo, &changedThere, &moved->m_memo, &added });
    Drag(moved, QPoint(610, 18), QPoint(610, 98));
    ASSERT_EQ(moved->m_memo.m_pos, (CPoint { 600, 88 }));

    ASSERT_TRUE(SaveMemoFile());
    const std::vector<std::string> want { "200,8 changed there 2", "600,88 moved here", "8,8 kept",
        "800,8 new there" };
    EXPECT_EQ(FileNotes(), want);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(g_model.memoList.GetCount(), 4u);
    EXPECT_TRUE(removed.isNull());
    EXPECT_EQ(WindowOf(&kept->m_memo), kept);
    EXPECT_EQ(changed->m_memo.m_text, "changed there 2"); // the same window, updated
    const bool hasNew = std::any_of(g_model.memoList.begin(), g_model.memoList.end(),
        [](const CMemo* m) { return m->m_text == "new there" && WindowOf(m) && WindowOf(m)->isVisible(); });
    EXPECT_TRUE(hasNew);
    EXPECT_EQ(g_model.bModified, 0);
}

// The note an edit window works on stays as it is; the other version comes beside it.
TEST_F(MemoReloadTest, AnEditedNoteGetsTheOtherVersionBesideIt)
{
    CMemoWnd* edited = Note(8, 8, "base");
    ASSERT_TRUE(SaveMemoFile());
    const CMemo there = Changed(edited, "there");
    ReplaceFile({ &there });
    MarkBeingEdited(&edited->m_memo, true);
    int conflicts = 0;
    EXPECT_EQ(SyncMemoFile(true, nullptr, &conflicts), SyncOutcome::Merged);
    MarkBeingEdited(&edited->m_memo, false);
    EXPECT_EQ(conflicts, 1);
    EXPECT_EQ(edited->m_memo.m_text, "base");
    ASSERT_EQ(g_model.memoList.GetCount(), 2u);
    const CMemo* other
        = g_model.memoList.begin() == g_model.memoList.end() ? nullptr : *std::next(g_model.memoList.begin());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->m_pos, (CPoint { 8 + Settings::GridSize, 8 + Settings::GridSize }));
    EXPECT_NE(other->m_text.find("\r\nthere"), std::string::npos);
    EXPECT_EQ(g_model.bModified, 1); // the other version is not in the file yet
    // Nothing new since: the next look finds the file as the base.
    EXPECT_EQ(SyncMemoFile(true), SyncOutcome::Unchanged);
}

// A version that cannot be read is never merged nor lost: kept aside, then ours is written.
TEST_F(MemoReloadTest, AnUnreadableVersionIsKeptAsideBeforeTheSave)
{
    Note(8, 8, "ours");
    ASSERT_TRUE(SaveMemoFile());
    const std::string path = DataFilePath(kMemoFileName);
    ASSERT_TRUE(WriteFileAtomically(path, std::string("\x01\x00garbage", 9)).ok);
    EXPECT_EQ(SyncMemoFile(true), SyncOutcome::NotReadable);
    EXPECT_EQ(g_model.memoList.GetCount(), 1u);
    ASSERT_TRUE(SaveMemoFile());
    EXPECT_EQ(FileNotes(), std::vector<std::string> { "8,8 ours" });
    const QStringList aside
        = QDir(m_dir.path()).entryList({ QStringLiteral("Fusenpad.dat.broken-*") }, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(m_dir.filePath(aside[0]));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("\x01\x00garbage", 9));
}

} // namespace
