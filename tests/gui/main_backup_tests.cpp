// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

#include "doc/DataFiles.h"
#include "doc/ProgramState.h"
#include "model/CMemoList.h"
#include "model/CStyleList.h"
#include "model/DataFile.h"
#include "model/ModelState.h"
#include "platform/MessageBox.h"
#include "text/COleDateTime.h"

namespace {

// Checks the daily backups that are made when the memo and style files are saved. Each test sets
// the date through the clock, writes the old files by hand, calls the save functions and then
// looks into the backups folder and at the last message box. The first save of a day copies the
// file as it was before under a name with the date, and only the 14 newest copies of each file
// remain. A failed backup does not stop a save.
class BackupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        g_doc.startDir = QFile::encodeName(m_dir.path()).toStdString();
        g_model.styleList.RemoveAll();
    }
    void TearDown() override
    {
        COleDateTime::SetClockForTesting({});
        g_model.styleList.RemoveAll();
    }
    // Only the date matters to these tests, so the time stays at 9:30.
    static void SetDay(int year, int month, int day)
    {
        COleDateTime::SetClockForTesting([=] { return COleDateTime(year, month, day, 9, 30, 0); });
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray Read(const QString& name) const
    {
        QFile f(Path(name));
        // The marker text tells a missing file from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    QStringList Copies(const QString& pattern) const
    {
        // Sorting by name is sorting by date, because the stamps are year, month and day with
        // leading zeros. A folder that does not exist gives an empty list.
        return QDir(Path(QStringLiteral("backups"))).entryList({ pattern }, QDir::Files, QDir::Name);
    }

    QTemporaryDir m_dir;
};

TEST_F(BackupTest, FirstSaveOfEachDayKeepsThePreviousFileAndTheFourteenNewestCopies)
{
    for (int day = 1; day <= 16; ++day) {
        SetDay(2026, 3, day);
        const QByteArray before = "state before day " + QByteArray::number(day);
        Write(QStringLiteral("Fusenpad.dat"), before);
        Write(QStringLiteral("MemoStyl.dat"), before);
        ASSERT_TRUE(SaveMemoFile());
        // By now the file holds the result of the first save, so a second copy would replace the
        // old bytes and fail the comparison below.
        ASSERT_TRUE(SaveMemoFile()); // a later save of the day leaves the day's copy alone
        ASSERT_TRUE(SaveStyleFile());
        // Pads the day to two digits: day 1 gives 20260301.
        const QString stamp = QStringLiteral("202603%1").arg(day, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(Read(QStringLiteral("backups/Fusenpad-%1.dat").arg(stamp)), before) << day;
        EXPECT_EQ(Read(QStringLiteral("backups/MemoStyl-%1.dat").arg(stamp)), before) << day;
    }
    QStringList expected;
    // Sixteen days less the fourteen kept leaves out days 1 and 2. The style copies are counted by
    // themselves, so one file's copies do not push out the other's.
    for (int day = 3; day <= 16; ++day)
        expected << QStringLiteral("Fusenpad-202603%1.dat").arg(day, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(Copies(QStringLiteral("Fusenpad-*")), expected);
    EXPECT_EQ(Copies(QStringLiteral("MemoStyl-*")).size(), 14);
}

TEST_F(BackupTest, FailedBackupDoesNotStopTheSaveAndIsToldOnceADay)
{
    Write(QStringLiteral("Fusenpad.dat"), "old");
    // A plain file takes the folder's name, so the folder cannot be created.
    Write(QStringLiteral("backups"), "a file where the folder should be");
    SetDay(2027, 5, 1);
    // The answer is set before the save because the message box appears during the call.
    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    EXPECT_TRUE(SaveMemoFile());
    EXPECT_NE(Read(QStringLiteral("Fusenpad.dat")), QByteArray("old"));
    EXPECT_TRUE(MessageBox::lastText().startsWith(QStringLiteral("ﾊﾞｯｸｱｯﾌﾟを作成できませんでした")))
        << MessageBox::lastText().toStdString();
    EXPECT_TRUE(MessageBox::lastText().contains(QStringLiteral("ﾊﾞｯｸｱｯﾌﾟのﾌｫﾙﾀﾞを作れません")))
        << MessageBox::lastText().toStdString();

    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    // Leaves a known text as the last message. If it is still there after the next two saves,
    // neither showed a box, so memo and style share the one warning of the day.
    MessageBox::Show(QStringLiteral("-"), MessageBox::Information);
    EXPECT_TRUE(SaveMemoFile());
    EXPECT_TRUE(SaveStyleFile());
    EXPECT_EQ(MessageBox::lastText(), QStringLiteral("-"));

    // A new day brings the warning back.
    SetDay(2027, 5, 2);
    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    EXPECT_TRUE(SaveMemoFile());
    EXPECT_TRUE(MessageBox::lastText().startsWith(QStringLiteral("ﾊﾞｯｸｱｯﾌﾟを作成できませんでした")));
}

// A full disk fails the backup and the save alike: one message, the save's, which says that
// no backup was made either, with the system's reason.
TEST_F(BackupTest, AFailedSaveAndBackupGiveOneMessage)
{
    SetDay(2027, 6, 1);
    // Creates the memo file, so that the next day's save has something to back up.
    ASSERT_TRUE(SaveMemoFile());
    SetDay(2027, 6, 2);
    SetWriteFault(WriteStep::Write, ENOSPC);
    const int before = MessageBox::count();
    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    EXPECT_FALSE(SaveMemoFile());
    // Clears the fault again, as it would otherwise hit later writes in the same process.
    SetWriteFault(WriteStep::Write, 0);
    // The counter keeps running over the whole process, so only the difference tells.
    EXPECT_EQ(MessageBox::count() - before, 1);
    const QString text = MessageBox::lastText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ保存ｴﾗｰ"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ﾊﾞｯｸｱｯﾌﾟも作成できませんでした"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << text.toStdString();
    // The failed copy must not leave a partial file under the day's name, either.
    EXPECT_TRUE(Copies(QStringLiteral("Fusenpad-20270602*")).isEmpty());
}

TEST_F(BackupTest, TheExitSaveKeepsTheDaysCopyFirst)
{
    // The length is given because a plain string would end at the first zero byte.
    const QByteArray before("\0\0", 2); // no notes
    Write(QStringLiteral("Fusenpad.dat"), before);
    SetDay(2027, 7, 1);
    EXPECT_TRUE(SaveMemoFileAtExit());
    EXPECT_EQ(Read(QStringLiteral("backups/Fusenpad-20270701.dat")), before);
}

} // namespace
