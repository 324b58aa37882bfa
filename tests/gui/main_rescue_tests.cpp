// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "doc/DataFiles.h"
#include "doc/ProgramState.h"
#include "main/CMainFrame.h"
#include "memo/CMemoWnd.h"
#include "memo/MemoWindows.h"
#include "model/CMemoList.h"
#include "model/CStyleList.h"
#include "model/MemoFile.h"
#include "model/ModelState.h"
#include "note_helpers.h"
#include "platform/MessageBox.h"
#include "platform/SingleInstance.h"

namespace {

// Sets an environment variable for one scope (unset when value is empty), then puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QString& value)
        : m_name(name)
        , m_old(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt)
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    ~ScopedEnv()
    {
        if (m_old)
            qputenv(m_name, *m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<QByteArray> m_old;
};

QString OwnTempName(const QString& tmp)
{
    return tmp + QStringLiteral("/Fusenpad97-") + QString::number(::getuid());
}

class RescueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        for (const char* name : { "state", "data", "runtime", "tmp", "elsewhere" })
            ASSERT_TRUE(QDir(m_root.path()).mkdir(QString::fromLatin1(name)));
        g_model.bModified = 0;
        g_doc.bUnattendedExit = false;
        g_model.styleList.RemoveAll();
        CMemo record;
        record.m_size = { 100, 60 };
        record.m_text = "unsaved";
        new CMemoWnd(&record);
    }
    void TearDown() override
    {
        DestroyAllNotes();
        g_model.bModified = 0;
        g_doc.bUnattendedExit = false;
    }
    QString Path(const char* name) const { return m_root.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_root;
};

// The save fails and the first places for a rescue copy are blocked (planted links, a missing
// folder, no runtime folder): the next place takes it, and the next start tells where.
TEST_F(RescueTest, EachBlockedPlaceHandsTheCopyToTheNext)
{
    const ScopedEnv state("XDG_STATE_HOME", Path("state"));
    const ScopedEnv tmp("TMPDIR", Path("tmp"));
    // Only the copy must show in the reports of this test.
    const ScopedEnv runtime("XDG_RUNTIME_DIR", Path("runtime"));
    struct Case {
        const char* what;
        bool stateLinked; // Fusenpad97 in the state folder is a planted link
        bool dataMissing; // the data folder is gone, so the save and a copy there fail
        bool noRuntime; // no XDG_RUNTIME_DIR
        bool tmpLinked; // Fusenpad97-<uid> in the temporary folder is a planted link
        QString expected; // where the copy lands, empty: nowhere
    };
    const Case cases[] = {
        { "state folder", false, false, false, false, Path("state") + QStringLiteral("/Fusenpad97") },
        { "data folder", true, false, false, false, Path("data") },
        { "runtime folder", true, true, false, false, Path("runtime") + QStringLiteral("/Fusenpad97") },
        { "temporary folder", true, true, true, false, OwnTempName(Path("tmp")) },
        { "nowhere", true, true, true, true, QString() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : { "state", "data", "runtime", "tmp", "elsewhere" }) {
            QDir(Path(name)).removeRecursively();
            QDir(m_root.path()).mkdir(QString::fromLatin1(name));
        }
        if (c.stateLinked) {
            ASSERT_TRUE(QFile::link(Path("elsewhere"), Path("state") + QStringLiteral("/Fusenpad97")));
        }
        if (c.tmpLinked) {
            ASSERT_TRUE(QFile::link(Path("elsewhere"), OwnTempName(Path("tmp"))));
        }
        // The memo file's name taken by a folder: the save fails.
        ASSERT_TRUE(QDir(Path("data")).mkdir(QStringLiteral("Fusenpad.dat")));
        g_doc.startDir
            = QFile::encodeName(c.dataMissing ? Path("data") + QStringLiteral("/gone") : Path("data"))
                  .toStdString();
        const ScopedEnv noRuntime("XDG_RUNTIME_DIR", c.noRuntime ? QString() : Path("runtime"));

        g_model.bModified = 1;
        MessageBox::setNextAnswer(MessageBox::AnswerOk);
        EXPECT_EQ(SaveMemoFileAtExit(), !c.expected.isEmpty());
        EXPECT_TRUE(QDir(Path("elsewhere")).isEmpty()) << "written through a planted link";
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(MessageBox::lastText().contains(QStringLiteral("終了を取りやめました")))
                << MessageBox::lastText().toStdString();
            continue;
        }
        EXPECT_TRUE(MessageBox::lastText().startsWith(QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ保存ｴﾗｰ")));
        EXPECT_FALSE(MessageBox::lastText().contains(QStringLiteral("終了を取りやめました")));
        const QStringList copies = QDir(c.expected).entryList({ QStringLiteral("rescue-*") }, QDir::Dirs);
        ASSERT_EQ(copies.size(), 1);
        const QString folder = c.expected + QLatin1Char('/') + copies[0];
        EXPECT_EQ(
            QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
        std::vector<CMemo> saved;
        ASSERT_TRUE(
            LoadMemos(QFile::encodeName(folder + QStringLiteral("/Fusenpad.dat")).toStdString(), saved).ok);
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved[0].m_text, "unsaved");

        g_doc.startDir = QFile::encodeName(Path("data")).toStdString();
        MessageBox::setNextAnswer(MessageBox::AnswerOk);
        MessageBox::Show(QStringLiteral("-"), MessageBox::Information);
        MessageBox::setNextAnswer(MessageBox::AnswerOk);
        ReportRescueCopies();
        EXPECT_TRUE(MessageBox::lastText().contains(folder)) << MessageBox::lastText().toStdString();
    }
}

// A rescue folder left empty (a full disk) is not reported as a copy of the notes.
TEST_F(RescueTest, OnlyCopiesHoldingTheNotesAreReported)
{
    const ScopedEnv state("XDG_STATE_HOME", Path("state"));
    const ScopedEnv runtime("XDG_RUNTIME_DIR", Path("runtime"));
    const ScopedEnv tmp("TMPDIR", Path("tmp"));
    g_doc.startDir = QFile::encodeName(Path("data")).toStdString();
    ASSERT_TRUE(QDir().mkpath(Path("state") + QStringLiteral("/Fusenpad97/rescue-20261220-100000")));
    QFile half(Path("state") + QStringLiteral("/Fusenpad97/rescue-20261220-100000/MemoStyl.dat"));
    ASSERT_TRUE(half.open(QIODevice::WriteOnly));
    half.close();
    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    MessageBox::Show(QStringLiteral("-"), MessageBox::Information);
    ReportRescueCopies();
    EXPECT_EQ(MessageBox::lastText(), QStringLiteral("-"));
}

// A menu exit whose save and rescue both failed is called off: the notes stay, and the save at
// the next exit, once there is room, writes them.
TEST_F(RescueTest, MenuExitThatKeepsTheNotesNowhereIsCalledOff)
{
    const ScopedEnv state("XDG_STATE_HOME", Path("state"));
    const ScopedEnv runtime("XDG_RUNTIME_DIR", QString());
    const ScopedEnv tmp("TMPDIR", Path("tmp"));
    ASSERT_TRUE(QFile::link(Path("elsewhere"), Path("state") + QStringLiteral("/Fusenpad97")));
    ASSERT_TRUE(QFile::link(Path("elsewhere"), OwnTempName(Path("tmp"))));
    g_doc.startDir = QFile::encodeName(Path("data") + QStringLiteral("/gone")).toStdString();
    {
        CMainFrame frame;
        g_model.bModified = 1;
        MessageBox::setNextAnswer(MessageBox::AnswerOk);
        frame.DestroyWindow();
        EXPECT_TRUE(MessageBox::lastText().contains(QStringLiteral("終了を取りやめました")));
        ASSERT_EQ(g_model.memoList.GetCount(), 1u);
        EXPECT_NE(WindowOf((*g_model.memoList.begin())), nullptr);
        EXPECT_EQ(g_model.bModified, 1);

        // Once there is room the exit's save goes through (not run here: it would end the loop).
        g_doc.startDir = QFile::encodeName(Path("data")).toStdString();
        EXPECT_TRUE(SaveMemoFileAtExit());
        EXPECT_EQ(g_model.bModified, 0);
    }
    std::vector<CMemo> saved;
    ASSERT_TRUE(
        LoadMemos(QFile::encodeName(Path("data") + QStringLiteral("/Fusenpad.dat")).toStdString(), saved).ok);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(QDir(Path("elsewhere")).isEmpty());
}

// Without XDG_RUNTIME_DIR, a runtime folder or a folder in /tmp of another user's is never
// where the lock goes: it lies in a folder of the user's own.
TEST(SingleInstanceFolder, LockStaysInAFolderOfTheUsersOwn)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a folder to another user";
    QTemporaryDir tmp, cache;
    const ScopedEnv runtime("XDG_RUNTIME_DIR", QString());
    const ScopedEnv tmpDir("TMPDIR", tmp.path());
    const ScopedEnv cacheHome("XDG_CACHE_HOME", cache.path());
    const uid_t nobody = 65534;
    const QString other = tmp.path() + QStringLiteral("/runtime-root");
    ASSERT_TRUE(QDir().mkdir(other));
    ASSERT_EQ(::chown(QFile::encodeName(other).constData(), nobody, nobody), 0);

    for (const bool tmpTaken : { false, true }) {
        SCOPED_TRACE(tmpTaken ? "temporary folder taken" : "runtime folder taken");
        if (tmpTaken) {
            QDir(OwnTempName(tmp.path())).removeRecursively();
            ASSERT_TRUE(QDir().mkdir(OwnTempName(tmp.path())));
            ASSERT_EQ(::chown(QFile::encodeName(OwnTempName(tmp.path())).constData(), nobody, nobody), 0);
        }
        SingleInstance first(QStringLiteral("lock-test"));
        SingleInstance second(QStringLiteral("lock-test"));
        const QString folder = QFileInfo(first.FilePath()).path();
        EXPECT_EQ(folder, tmpTaken ? cache.path() + QStringLiteral("/Fusenpad97") : OwnTempName(tmp.path()));
        struct stat info { };
        ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_uid, ::getuid());
        EXPECT_EQ(info.st_mode & 077, 0u);
        EXPECT_TRUE(first.TryAcquire());
        EXPECT_FALSE(second.TryAcquire());
        first.Release();
    }
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + QStringLiteral("/Fusenpad97.lock")));
}

} // namespace
