// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <vector>

#include "app/CMemoApp.h"
#include "doc/DataFiles.h"
#include "doc/ProgramState.h"
#include "main/CMainFrame.h"
#include "memo/CMemoWnd.h"
#include "memo/MemoLoading.h"
#include "memo/MemoWindows.h"
#include "model/CMemoList.h"
#include "model/CStyleList.h"
#include "model/MemoFile.h"
#include "model/ModelState.h"
#include "model/Settings.h"
#include "note_helpers.h"
#include "platform/Codec.h"
#include "platform/MessageBox.h"
#include "platform/SingleInstance.h"
#include "settings/CQtSettingsStore.h"

namespace {

// Start-up reads the settings and takes the instance lock: never those of the real user.
struct PrivateUserDirs {
    PrivateUserDirs()
    {
        // An XDG runtime directory is expected to be open to its owner alone, so the mode is set
        // before the variable points there.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path()));
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("state"))));
    }
    // Lives as long as the process, so the folders named in the environment stay in place for all
    // the tests. It is also the root against which the rescue test checks its folder before
    // deleting anything.
    QTemporaryDir m_dir;
};
// Built during static initialisation, so the variables are set before a test body can ask for a
// settings, state or runtime path.
const PrivateUserDirs s_userDirs;

// A file that cannot be opened gives an empty array, so comparing it with expected contents fails
// the test instead of stopping it.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces earlier contents, and the bytes are on disk once f is destroyed on return. A failed
// open marks the test as failed but leaves only this helper, so the caller goes on.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Leaves a known text as the last message so a test can tell whether a new box came.
void MarkMessages()
{
    // The answer has to be set before Show, which would otherwise wait for somebody to press a
    // button.
    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    MessageBox::Show(QStringLiteral("-"), MessageBox::Information);
}

// Gives each test an empty data folder, a main frame and cleared global state. g_model and g_doc
// are shared by the whole process, so whatever a test leaves in them would reach the next one.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The load and save functions take no path; they find Fusenpad.dat and MemoStyl.dat
        // through this folder, which is how a test hands them its files.
        g_doc.startDir = QFile::encodeName(m_dir.path()).toStdString();
        g_model.styleList.RemoveAll();
        g_model.bModified = 0;
        m_frame = std::make_unique<CMainFrame>();
        MarkMessages();
    }
    void TearDown() override
    {
        // The notes go first, while the main frame still exists; the frame is released only after
        // that.
        DestroyAllNotes();
        m_frame.reset();
        g_model.styleList.RemoveAll();
        g_model.bModified = 0;
    }

    // Builds the bytes of an intact memo file. "second note" is the last record, so cutting a few
    // bytes off the end damages that one and leaves "first" whole.
    static std::string TwoNotes()
    {
        CMemo a, b;
        a.m_pos = { 10, 20 };
        a.m_text = "first";
        b.m_pos = { 30, 40 };
        b.m_text = "second note";
        return WriteMemoStream({ &a, &b });
    }

    // Returns bare names, not paths, and looks only in the data folder itself. Callers join a name
    // with m_dir to read the copy.
    QStringList AsideFiles(const QString& name) const
    {
        return QDir(m_dir.path()).entryList({ name + QStringLiteral(".broken-*") }, QDir::Files);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_F(StartupTest, IntactMemoFileGivesOneNoteEachWithoutAMessage)
{
    WriteAll(m_dir.filePath(QStringLiteral("Fusenpad.dat")), QByteArray::fromStdString(TwoNotes()));
    LoadMemoFile();
    ASSERT_EQ(g_model.memoList.GetCount(), 2u);
    // The list keeps the order of the file, so its head is the record at 10, 20 with the text
    // "first".
    EXPECT_EQ((*g_model.memoList.begin())->m_pos, (CPoint { 10, 20 }));
    EXPECT_EQ(WindowOf((*g_model.memoList.begin()))->m_memo.m_text, "first");
    EXPECT_EQ(MessageBox::lastText(), QStringLiteral("-"));
    EXPECT_TRUE(AsideFiles(QStringLiteral("Fusenpad.dat")).isEmpty());
}

TEST_F(StartupTest, ASaveWhileTheNotesAreMadeWritesEveryRecord)
{
    // Enough records that StartLoadingMemos returns with some notes still to be made. The save
    // below must then take the rest from what was read, or they would be lost from the file.
    std::vector<CMemo> records(300);
    std::vector<const CMemo*> pointers;
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].m_text = "note " + std::to_string(i);
        records[i].m_pos = { int(i % 50) * 10, int(i / 50) * 10 };
        // True for 7, 107 and 207, which gives the 3 secret and 297 other notes counted below.
        records[i].m_secret = i % 100 == 7;
        pointers.push_back(&records[i]);
    }
    const QString path = m_dir.filePath(QStringLiteral("Fusenpad.dat"));
    WriteAll(path, QByteArray::fromStdString(WriteMemoStream(pointers)));

    std::vector<std::pair<std::size_t, std::size_t>> progress;
    // The callback keeps a reference to progress, and it is called again from the event loop after
    // this call returns, so the vector has to outlive the whole load.
    StartLoadingMemos(
        [&progress](std::size_t made, std::size_t total) { progress.emplace_back(made, total); });
    ASSERT_TRUE(MakingNotes());
    // Makes sure the save really happens halfway; with every note already made, the test would
    // prove nothing.
    ASSERT_LT(g_model.memoList.GetCount(), records.size());

    g_model.bModified = 1;
    ASSERT_TRUE(SaveMemoFile());
    std::vector<CMemo> saved;
    ASSERT_TRUE(LoadMemos(QFile::encodeName(path).toStdString(), saved).ok);
    ASSERT_EQ(saved.size(), records.size());
    // Compared by index, so a save that put the made notes and the waiting ones in a different
    // order would fail too.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(saved[i].m_text, records[i].m_text) << i;
        EXPECT_EQ(saved[i].m_pos, records[i].m_pos) << i;
    }

    // The rest are shown from the event loop.
    for (int turns = 0; MakingNotes() && turns < 1000; ++turns)
        QCoreApplication::processEvents();
    // The loop above gives up after 1000 turns, so a load that stalls fails here instead of
    // hanging the run.
    ASSERT_FALSE(MakingNotes());
    EXPECT_EQ(g_model.memoList.GetCount(), records.size());
    EXPECT_EQ(g_model.memoList.CountMemos(0, 0, -1), 297);
    EXPECT_EQ(g_model.memoList.CountMemos(1, 1, -1), 3);
    for (const CMemo* memo : g_model.memoList) {
        if (memo->m_secret) {
            // windowHandle() is null until Qt has created a native window for the widget, so this
            // shows that loading alone did not create one.
            EXPECT_EQ(WindowOf(memo)->windowHandle(), nullptr) << "a secret note has no window until shown";
        }
    }
    ASSERT_GE(progress.size(), 2u);
    EXPECT_EQ(progress.front(), (std::pair<std::size_t, std::size_t>(0, 300)));
    EXPECT_EQ(progress.back(), (std::pair<std::size_t, std::size_t>(300, 300)));
    // Pairs compare by their first number and then by the second. The total stays at 300, so a
    // sorted list means the count of made notes did not go backwards.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

// Counts each note window's paints, and the focus changes that repaint it besides.
class PaintCounter : public QObject {
public:
    std::map<const QObject*, int> paints, focusChanges;

protected:
    // Only watches: the result is false on each path, so every event still reaches its window.
    // Events of widgets other than notes are left uncounted.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!qobject_cast<CMemoWnd*>(watched))
            return false;
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            ++focusChanges[watched];
        return false;
    }
};

TEST_F(StartupTest, EachNoteMadeFromTheEventLoopIsPaintedOnceWhenShown)
{
    std::vector<CMemo> records(150);
    std::vector<const CMemo*> pointers;
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].m_text = "note " + std::to_string(i);
        // Fifteen columns at steps of 60 by 50 for notes of 50 by 40, so no two overlap; record 16
        // sits at 60, 50. An overlap could cause repaints that have nothing to do with loading.
        records[i].m_pos = { int(i % 15) * 60, int(i / 15) * 50 };
        records[i].m_size = { 50, 40 };
        pointers.push_back(&records[i]);
    }
    WriteAll(m_dir.filePath(QStringLiteral("Fusenpad.dat")), QByteArray::fromStdString(WriteMemoStream(pointers)));

    PaintCounter counter;
    // A filter on the application sees the events of all its widgets, so it can be in place before
    // the note windows exist and catch their first paint.
    qApp->installEventFilter(&counter);
    StartLoadingMemos();
    for (int turns = 0; MakingNotes() && turns < 1000; ++turns)
        QCoreApplication::processEvents();
    ASSERT_FALSE(MakingNotes());
    // Whatever a show left posted is handled too.
    for (int turns = 0; turns < 20; ++turns)
        QCoreApplication::processEvents();
    // Taken off before the checks, so that nothing they set off can change the counts.
    qApp->removeEventFilter(&counter);

    ASSERT_EQ(g_model.memoList.GetCount(), records.size());
    for (const CMemo* memo : g_model.memoList) {
        const QObject* note = WindowOf(memo);
        // The offscreen platform activates every window it shows: the focus moving on repaints.
        EXPECT_GE(counter.paints[note], 1) << memo->m_text;
        // One paint for the show and at most one more for focus. A note that gained and lost focus
        // has two changes but may still be painted only twice; one without a change must be
        // painted exactly once.
        EXPECT_LE(counter.paints[note], 1 + std::min(counter.focusChanges[note], 1)) << memo->m_text;
    }
}

// An absent file counts as an empty list, not as damage, so a first start shows no message.
TEST_F(StartupTest, MissingFilesAreSilent)
{
    LoadMemoFile();
    LoadStyleFile();
    EXPECT_TRUE(g_model.memoList.IsEmpty());
    EXPECT_EQ(g_model.styleList.GetCount(), 0u);
    EXPECT_EQ(MessageBox::lastText(), QStringLiteral("-"));
}

// Covers the whole recovery: the damaged bytes move to a dated name, the records read whole become
// notes and are written back under the old name, and the message names both files.
TEST_F(StartupTest, DamagedMemoFileIsKeptAsideAndTheWholeRecordsAreUsed)
{
    const QString path = m_dir.filePath(QStringLiteral("Fusenpad.dat"));
    std::string bytes = TwoNotes();
    bytes.resize(bytes.size() - 7); // the second record loses its font's tail
    WriteAll(path, QByteArray::fromStdString(bytes));

    // The load will report the damage in a box, and nobody is there to answer it.
    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    LoadMemoFile();

    ASSERT_EQ(g_model.memoList.GetCount(), 1u);
    EXPECT_EQ((*g_model.memoList.begin())->m_text, "first");
    // The file under the old name now holds the note read whole, so the next start finds it.
    std::vector<CMemo> saved;
    ASSERT_TRUE(LoadMemos(QFile::encodeName(path).toStdString(), saved).ok);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].m_text, "first");
    // The recovered notes are already on disk, so nothing is left to save.
    EXPECT_EQ(g_model.bModified, 0);
    const QStringList aside = AsideFiles(QStringLiteral("Fusenpad.dat"));
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Fusenpad\\.dat\\.broken-\\d{8}-\\d{6}$"))
                    .match(aside[0])
                    .hasMatch())
        << aside[0].toStdString();
    // The copy must hold the cut file byte for byte, since it is all that remains of the second
    // note.
    EXPECT_EQ(ReadAll(m_dir.filePath(aside[0])), QByteArray::fromStdString(bytes));
    const QString text = MessageBox::lastText();
    EXPECT_TRUE(text.contains(path)) << text.toStdString();
    EXPECT_TRUE(text.contains(aside[0])) << text.toStdString();
    // The count in the message is of the notes that were read whole, here one of the two.
    EXPECT_TRUE(text.contains(QStringLiteral("1件"))) << text.toStdString();
}

// A damaged memo file behind a link: the link stays, its target gets the notes read whole with
// the mode it had, and a temporary left by a killed save is gone.
TEST_F(StartupTest, RecoveryKeepsALinkedMemoFileAndItsMode)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("elsewhere")));
    const QString target = m_dir.filePath(QStringLiteral("elsewhere/notes.dat"));
    const QString link = m_dir.filePath(QStringLiteral("Fusenpad.dat"));
    std::string bytes = TwoNotes();
    bytes.resize(bytes.size() - 7);
    WriteAll(target, QByteArray::fromStdString(bytes));
    ASSERT_TRUE(QFile::setPermissions(
        target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    // Start-up opens Fusenpad.dat in the data folder, which is now only a link to the file in the
    // other folder. A save that renamed its new file over the link would replace it with a plain
    // file.
    ASSERT_TRUE(QFile::link(target, link));
    WriteAll(target + QStringLiteral(".a1B2c3"), "left by a killed save");

    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    LoadMemoFile();

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    std::vector<CMemo> saved;
    ASSERT_TRUE(LoadMemos(QFile::encodeName(target).toStdString(), saved).ok);
    ASSERT_EQ(saved.size(), 1u);
    struct stat info { };
    // Asked of the target by its own path, after the load has rewritten it, so the mode seen is
    // that of the new contents.
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
    // The mask drops the file type bits and keeps all the permission bits, so an added or a lost
    // one fails the check.
    EXPECT_EQ(info.st_mode & 07777, 0644u);
    // The damaged file stays beside its target, and the message says where in full.
    const QDir elsewhere(m_dir.filePath(QStringLiteral("elsewhere")));
    const QStringList files = elsewhere.entryList(QDir::Files);
    // Just the new file and the damaged copy: a count of three would mean the temporary is still
    // there.
    ASSERT_EQ(files.size(), 2) << files.join(QLatin1Char(' ')).toStdString();
    // entryList sorts by name, so the shorter notes.dat comes before its .broken- copy.
    EXPECT_EQ(files[0], QStringLiteral("notes.dat"));
    EXPECT_TRUE(files[1].startsWith(QStringLiteral("notes.dat.broken-")));
    EXPECT_EQ(ReadAll(elsewhere.filePath(files[1])), QByteArray::fromStdString(bytes));
    EXPECT_TRUE(MessageBox::lastText().contains(elsewhere.filePath(files[1])))
        << MessageBox::lastText().toStdString();
    // Nothing may be set aside next to the link, where the copy would be apart from its target.
    EXPECT_TRUE(AsideFiles(QStringLiteral("Fusenpad.dat")).isEmpty());
}

TEST_F(StartupTest, DamagedStyleFileIsKeptAsideWithTheStylesReadWhole)
{
    CMemoStl one, two;
    one.m_title = "one";
    two.m_title = "two";
    std::string bytes = WriteStyleStream({ &one, &two });
    // The cut falls in the last record, so style "two" is incomplete and "one" can still be read.
    bytes.resize(bytes.size() - 3);
    const QString path = m_dir.filePath(QStringLiteral("MemoStyl.dat"));
    WriteAll(path, QByteArray::fromStdString(bytes));

    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    LoadStyleFile();

    ASSERT_EQ(g_model.styleList.GetCount(), 1u);
    EXPECT_EQ(g_model.styleList.GetHead()->m_title, "one");
    // Read back from disk into a separate list, to show that the file itself was rewritten and not
    // only the list in memory.
    CStyleList saved;
    ASSERT_TRUE(LoadStyles(QFile::encodeName(path).toStdString(), saved).ok);
    ASSERT_EQ(saved.GetCount(), 1u);
    EXPECT_EQ(saved.GetHead()->m_title, "one");
    const QStringList aside = AsideFiles(QStringLiteral("MemoStyl.dat"));
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(ReadAll(m_dir.filePath(aside[0])), QByteArray::fromStdString(bytes));
    EXPECT_TRUE(MessageBox::lastText().contains(QStringLiteral("MemoStyl.dat")));
}

// The two calls follow each other at once, so a name taken from the clock alone could come out the
// same. The second copy must then get another name, or the first would be overwritten.
TEST_F(StartupTest, SetAsideNeverReplacesAnEarlierCopy)
{
    const QString path = m_dir.filePath(QStringLiteral("Fusenpad.dat"));
    WriteAll(path, "first");
    const std::string a = SetAsideBrokenFile(QFile::encodeName(path).toStdString());
    WriteAll(path, "second");
    const std::string b = SetAsideBrokenFile(QFile::encodeName(path).toStdString());
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    EXPECT_NE(a, b);
    EXPECT_EQ(ReadAll(m_dir.filePath(QString::fromStdString(a))), QByteArray("first"));
    EXPECT_EQ(ReadAll(m_dir.filePath(QString::fromStdString(b))), QByteArray("second"));
}

TEST_F(StartupTest, FailedSavesShowTheirMessagesAndKeepTheDirtyFlag)
{
    // Neither folder of this path exists, so no file can be created there and both saves must
    // fail.
    g_doc.startDir = QFile::encodeName(m_dir.filePath(QStringLiteral("missing/dir"))).toStdString();
    g_model.bModified = 1;
    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    EXPECT_FALSE(SaveMemoFile());
    EXPECT_EQ(MessageBox::lastText(), QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ保存ｴﾗｰ"));
    // With the flag cleared, the unsaved changes would pass for saved ones.
    EXPECT_EQ(g_model.bModified, 1);
    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    EXPECT_FALSE(SaveStyleFile());
    EXPECT_EQ(MessageBox::lastText(), QStringLiteral("ｽﾀｲﾙﾌｧｲﾙ保存ｴﾗｰ"));
}

// A save that fails at the exit leaves a rescue copy of every note and style; only an exit a
// user asked for shows the box (a signal's or the session's end must not wait on it).
TEST_F(StartupTest, FailedExitSaveWritesARescueCopy)
{
    const QString rescueRoot = RescueFolder();
    // Has to hold before the folder is removed below: the delete is recursive, and outside the
    // private folder it would hit the user's own rescue copies. ASSERT ends the test before that
    // can happen.
    ASSERT_TRUE(rescueRoot.startsWith(s_userDirs.m_dir.path()));
    QDir(rescueRoot).removeRecursively();
    CMemo record;
    record.m_size = { 100, 60 };
    record.m_text = "unsaved";
    // The pointer is not kept, as the window is found through the note list; TearDown destroys it
    // with the others.
    new CMemoWnd(&record);
    g_model.styleList.AddTail(std::make_unique<CMemoStl>(CMemoStl::BuiltInDefault()));
    // The memo file's name taken by a folder: the rename fails.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("Fusenpad.dat")));

    // Each pass fails to save and leaves its own copy, so two folders are expected afterwards. The
    // second pass must not reuse or replace the first one's.
    for (const bool unattended : { true, false }) {
        SCOPED_TRACE(unattended ? "signal" : "menu");
        MarkMessages();
        g_doc.bUnattendedExit = unattended;
        g_model.bModified = 1;
        MessageBox::setNextAnswer(MessageBox::AnswerOk);
        EXPECT_TRUE(SaveMemoFileAtExit()) << "the notes are in the rescue copy";
        // Put back before the next checks, because the flag is global and would silence the boxes
        // of later tests.
        g_doc.bUnattendedExit = false;
        // Still dirty although the call returned true: the rescue copy lets the exit go on, but
        // the memo file itself was not written.
        EXPECT_EQ(g_model.bModified, 1);
        EXPECT_EQ(
            MessageBox::lastText(), unattended ? QStringLiteral("-") : QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ保存ｴﾗｰ"));
    }
    const QStringList copies = QDir(rescueRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    ASSERT_EQ(copies.size(), 2);
    for (const QString& copy : copies) {
        const QString folder = rescueRoot + QLatin1Char('/') + copy;
        // The copies hold the text of the notes, so group and others must have no read permission
        // on the folder.
        EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
        std::vector<CMemo> saved;
        ASSERT_TRUE(
            LoadMemos(QFile::encodeName(folder + QStringLiteral("/Fusenpad.dat")).toStdString(), saved).ok);
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved[0].m_text, "unsaved");
        CStyleList styles;
        ASSERT_TRUE(
            LoadStyles(QFile::encodeName(folder + QStringLiteral("/MemoStyl.dat")).toStdString(), styles).ok);
        EXPECT_EQ(styles.GetCount(), 1u);
    }

    // The next start says where the copies are.
    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    ReportRescueCopies();
    EXPECT_TRUE(MessageBox::lastText().contains(rescueRoot + QLatin1Char('/') + copies[0]));
    EXPECT_TRUE(MessageBox::lastText().contains(rescueRoot + QLatin1Char('/') + copies[1]));
    // With the folder gone there is nothing to report, so the second call must leave the marker
    // message as it is.
    QDir(rescueRoot).removeRecursively();
    MarkMessages();
    ReportRescueCopies();
    EXPECT_EQ(MessageBox::lastText(), QStringLiteral("-"));
}

// The damaged file makes InitInstance stop in a message box, and the signal arrives there. The
// exit path must close the box, save the note that was read whole and make InitInstance return
// false.
TEST(StartupExit, SignalDuringTheDamagedFileMessageEndsStartupWithTheNotesSaved)
{
    QTemporaryDir data;
    CMemo a, b;
    a.m_text = "first";
    b.m_text = "second";
    std::string bytes = WriteMemoStream({ &a, &b });
    bytes.resize(bytes.size() - 7);
    WriteAll(data.filePath(QStringLiteral("Fusenpad.dat")), QByteArray::fromStdString(bytes));
    // No fixture here, so the data folder and the model state are set by hand before the
    // application starts.
    g_doc.startDir = QFile::encodeName(data.path()).toStdString();
    g_model.styleList.RemoveAll();
    g_model.bModified = 0;

    // The message box is really shown; the signal comes while it waits for the user.
    QTimer::singleShot(50, [] { ::raise(SIGTERM); });
    bool closedByHand = false;
    // Bound to this test's scope: a later test's dialog must not be closed by it.
    QObject scope;
    // A way out if the signal fails to close the box: after five seconds it is closed here and the
    // test fails, where it would otherwise wait forever.
    QTimer::singleShot(5000, &scope, [&closedByHand] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            closedByHand = true;
            box->close();
        }
    });
    CMemoApp app;
    const bool run = app.InitInstance();
    // Back to the default action, so that a later signal ends the test process in the usual way.
    for (int sig : { SIGTERM, SIGHUP, SIGINT })
        ::signal(sig, SIG_DFL);

    EXPECT_FALSE(closedByHand);
    EXPECT_FALSE(run) << "the event loop would start after the exit path already ran";
    // The exit path has already destroyed the notes, so what was saved can only be read from the
    // file.
    EXPECT_TRUE(g_model.memoList.IsEmpty());
    std::vector<CMemo> saved;
    ASSERT_TRUE(
        LoadMemos(QFile::encodeName(data.filePath(QStringLiteral("Fusenpad.dat"))).toStdString(), saved).ok);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].m_text, "first");
    app.ExitInstance();
    g_model.styleList.RemoveAll();
    // The exit path leaves the process marked as closing, and its exit() keeps every later
    // event loop from running until the application's own loop has run once; the tests go on.
    g_doc.bUnattendedExit = false;
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

TEST(QtSettingsStore, AWriteFailureIsToldInTheProgramsWordsUnlessNobodyIsThere)
{
    QTemporaryDir dir;
    // A plain file takes the name that the settings path needs for a folder, so the folder cannot
    // be made and the write must fail.
    QFile blocker(dir.filePath(QStringLiteral("Orven")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CQtSettingsStore store(dir.filePath(QStringLiteral("Orven/Fusenpad97.ini")));
    // Set before the save, since the failure is reported through this handler while SaveSettings
    // is at work.
    store.SetFailureHandler(&CMemoApp::TellSettingsWriteFailure);
    MarkMessages();
    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    SaveSettings(store);
    EXPECT_EQ(MessageBox::lastText(), QStringLiteral("設定ﾌｧｲﾙ保存ｴﾗｰ"));

    MarkMessages();
    g_doc.bUnattendedExit = true;
    // Called directly, as only the message matters here: with the unattended flag set it must
    // return without showing a box.
    CMemoApp::TellSettingsWriteFailure();
    g_doc.bUnattendedExit = false;
    EXPECT_EQ(MessageBox::lastText(), QStringLiteral("-"));
}

// Callers pass and receive CP932 bytes while the file holds UTF-8, so the test looks at both the
// raw file and the values read back.
TEST(QtSettingsStore, StoresUtf8AndReadsCp932Back)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Fusenpad97.ini"));
    const std::string title = ToCp932(QStringLiteral("ﾃﾞﾌｫﾙﾄ 付箋"));
    {
        // The inner scope destroys the store, which writes its settings out, before the file is
        // read.
        CQtSettingsStore store(ini);
        store.WriteString("Format", "Today", title);
        store.WriteInt("Common", "MemoGap", 12);
        // Written through the underlying settings object, because WriteInt could not put a text
        // where a number belongs.
        store.Settings().setValue(QStringLiteral("Common/Grid"), QStringLiteral("abc"));
    }
    EXPECT_TRUE(ReadAll(ini).contains(QStringLiteral("ﾃﾞﾌｫﾙﾄ 付箋").toUtf8()));
    CQtSettingsStore store(ini);
    std::string text;
    int number = -1;
    EXPECT_TRUE(store.ReadString("Format", "Today", text));
    EXPECT_EQ(text, title);
    EXPECT_TRUE(store.ReadInt("Common", "MemoGap", number));
    EXPECT_EQ(number, 12);
    // Reset so the last check can show that a failed read leaves the caller's number alone, both
    // for the text "abc" and for a missing key.
    number = -1;
    EXPECT_FALSE(store.ReadInt("Common", "Grid", number));
    EXPECT_FALSE(store.ReadInt("Common", "Missing", number));
    EXPECT_FALSE(store.ReadString("Alarm", "Missing", text));
    EXPECT_EQ(number, -1);
}

TEST(QtSettingsStore, AwkwardStringsSurviveTheIniFile)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Fusenpad97.ini"));
    // Each value holds something the INI format treats specially or may lose: commas, a leading @
    // after a space, outer spaces, separators, backslashes, percent signs, quotes, a comment mark,
    // line ends, no text at all, or bytes outside ASCII.
    const std::vector<std::string> values = { "0930,1200", " @\x93\xfa", "trail ", "a;b=c", "\\srv\\log\\",
        "%y/%m/%d %a %H:%M", "\"q\"", "#x", "", "1", "line\r\nnext" };
    {
        CQtSettingsStore store(ini);
        for (std::size_t i = 0; i < values.size(); ++i)
            store.WriteString("Alarm", "K" + std::to_string(i), values[i]);
    }
    CQtSettingsStore store(ini);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Starts as a text that is not among the values, so K8, which is empty, passes only if the
        // read really stored an empty string.
        std::string back = "unread";
        EXPECT_TRUE(store.ReadString("Alarm", "K" + std::to_string(i), back)) << i;
        EXPECT_EQ(back, values[i]) << i;
    }
}

// Written by hand, unquoted: the INI format would read these as lists.
TEST(QtSettingsStore, HandWrittenCommaListsReadAsTheirText)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Fusenpad97.ini"));
    {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[Alarm]\nReserveTime=0900,1200\nFileName0=/snd/a,b.wav\n"
                                  "[Format]\nPass=あと,経過@日\nRest=経過,@日\nToday=\"当,日\"\n")
                       .toUtf8());
    }
    // The settings are static and shared by all tests, so they are cleared first; a value left
    // over could hide a key that was not read.
    ResetSettings();
    {
        CQtSettingsStore store(ini);
        LoadSettings(store);
    }
    EXPECT_EQ(Settings::ReserveTime, "0900,1200");
    EXPECT_EQ(Settings::FileName0, "/snd/a,b.wav");
    EXPECT_EQ(Settings::Pass, ToCp932(QStringLiteral("あと,経過@日")));
    EXPECT_EQ(Settings::Rest, ToCp932(QStringLiteral("経過,@日")));
    EXPECT_EQ(Settings::Today, ToCp932(QStringLiteral("当,日")));

    // The program's own writes stay quoted, so they read back as one text.
    {
        CQtSettingsStore store(ini);
        SaveSettings(store);
    }
    EXPECT_TRUE(ReadAll(ini).contains("ReserveTime=\"0900,1200\""));
    // Cleared again, so that the values checked next can only come from the file just written.
    ResetSettings();
    {
        CQtSettingsStore store(ini);
        LoadSettings(store);
    }
    EXPECT_EQ(Settings::ReserveTime, "0900,1200");
    EXPECT_EQ(Settings::Pass, ToCp932(QStringLiteral("あと,経過@日")));
    // Leaves no hand-written values behind for later tests.
    ResetSettings();
}

TEST(SingleInstanceLock, SecondHolderIsRefusedUntilTheFirstReleases)
{
    QTemporaryDir runtime;
    // Must come before the two locks are made, so that their file lies in this test's own folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SingleInstance first(QStringLiteral("lock-test"));
    // The same name as the first, so both compete for one lock. They also share one process, so a
    // lock that belongs to the process as a whole, like a POSIX record lock, would not refuse the
    // second.
    SingleInstance second(QStringLiteral("lock-test"));
    EXPECT_TRUE(first.FilePath().startsWith(runtime.path()));
    EXPECT_TRUE(first.TryAcquire());
    EXPECT_FALSE(second.TryAcquire());
    first.Release();
    EXPECT_TRUE(second.TryAcquire());
}

TEST(FontSubstitution, ClassicJapaneseFacesResolveToInstalledFonts)
{
    // The substitutions have to be registered before the fonts below are looked up.
    InstallFontSubstitutions();
    struct Case {
        const char* face;
        const char* family;
    };
    // The faces appear under full-width Japanese names and, for one of them, a plain ASCII name
    // too; both spellings of that one must lead to the same family. QFontInfo reports the font
    // actually used, not the one asked for, so the IPA fonts must be installed.
    const Case cases[] = {
        { "ＭＳ Ｐゴシック", "IPAPGothic" },
        { "ＭＳ ゴシック", "IPAGothic" },
        { "ＭＳ 明朝", "IPAMincho" },
        { "MS PGothic", "IPAPGothic" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8(c.face))).family(), QString::fromUtf8(c.family))
            << c.face;
}

} // namespace
