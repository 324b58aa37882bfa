// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QTimer>

#include "command_fixture.h"
#include "doc/ProgramState.h"
#include "doc/TrashBin.h"
#include "memo/MemoCommands.h"
#include "memo/MemoWindows.h"
#include "model/MemoTrash.h"
#include "model/ModelState.h"
#include "platform/MessageBox.h"

namespace {

// Checks what DeleteMemo leaves in the trash file and what it tells the user. The tests delete
// notes through their windows and read the file back from g_doc.startDir with LoadTrash. A trash
// that cannot be read or written is reported in one message box, and the note leaves
// g_model.memoList all the same. MessageBox::lastText keeps the text of the latest box, so a test
// shows a box with "-" as a marker and later finds it unchanged if no other box came up.
std::vector<CMemo> TrashAt(const std::string& dir)
{
    std::vector<CMemo> records;
    EXPECT_TRUE(LoadTrash(dir + "/" + kTrashFileName, records).ok);
    return records;
}

TEST_F(CommandTest, DeletingKeepsTheNoteNewestFirstInTheTrash)
{
    CMemo a = Record(10, 20, 120, 80);
    a.m_text = "first";
    CMemo b = Record(30, 40, 100, 60);
    b.m_text = "second";
    b.m_frameStyle = 3;
    // The two calls differ in the second argument, and both notes have to reach the trash.
    DeleteMemo(Make(a), false);
    DeleteMemo(Make(b), true);
    EXPECT_TRUE(g_model.memoList.IsEmpty());
    const std::vector<CMemo> trash = TrashAt(g_doc.startDir);
    ASSERT_EQ(trash.size(), 2u);
    EXPECT_EQ(trash[0].m_text, "second");
    EXPECT_EQ(trash[0].m_frameStyle, 3);
    EXPECT_EQ(trash[1].m_text, "first");
    EXPECT_EQ(trash[1].m_pos, a.m_pos);
}

// A damaged trash is moved aside once and told once in its own words; the note being deleted
// is already gone when the box is up.
TEST_F(CommandTest, DamagedTrashIsSetAsideOnceAndNeverHoldsTheDeletion)
{
    CMemo kept = Record(10, 20, 120, 80);
    kept.m_text = "kept";
    // The stream holds the same record twice, so after the cut the first can still be read and the
    // second cannot.
    std::string bytes = WriteMemoStream({ &kept, &kept });
    bytes.resize(bytes.size() - 10); // the second record is cut
    {
        QFile f(DataPath(QString::fromLatin1(kTrashFileName)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // This note stays. It makes the count drop from 2 to 1, which tells whether the deletion came
    // before the box.
    Make(Record(50, 60, 100, 60));
    CMemoWnd* deleted = Make(Record(200, 60, 100, 60));
    deleted->show();
    bool boxShown = false;
    std::size_t notesWhileShown = 0;
    // DeleteMemo does not return while the box is open, so the check is queued beforehand and runs
    // in the box's own event loop. Closing the box lets the call go on.
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            boxShown = true;
            notesWhileShown = g_model.memoList.GetCount();
            box->close();
        }
    });
    DeleteMemo(deleted, false);
    EXPECT_TRUE(boxShown);
    EXPECT_EQ(notesWhileShown, 1u);
    const QString text = MessageBox::lastText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("削除したﾒﾓのﾌｧｲﾙを最後まで読み込めませんでした")))
        << text.toStdString();
    // This phrase speaks of starting the program and does not belong in a message about a
    // deletion.
    EXPECT_FALSE(text.contains(QStringLiteral("で起動します"))) << text.toStdString();
    const QStringList aside = QDir(m_dir.path()).entryList({ QStringLiteral("MemoTrash.dat.broken-*") });
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(text.contains(aside[0]));
    QFile original(DataPath(aside[0]));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // The file set aside keeps its bytes unchanged, the cut record included.
    EXPECT_EQ(original.readAll(), QByteArray::fromStdString(bytes));

    // The next deletion finds a sound trash: no box, no second copy.
    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    // Puts the marker in lastText; a box from the next deletion would replace it.
    MessageBox::Show(QStringLiteral("-"), MessageBox::Information);
    ASSERT_EQ(g_model.memoList.GetCount(), 1u);
    DeleteMemo(WindowOf((*g_model.memoList.begin())), false);
    EXPECT_EQ(MessageBox::lastText(), QStringLiteral("-"));
    EXPECT_EQ(QDir(m_dir.path()).entryList({ QStringLiteral("MemoTrash.dat.broken-*") }).size(), 1);
    const std::vector<CMemo> trash = TrashAt(g_doc.startDir);
    // The readable record and the two deletions make three. The newest comes first, so "kept" is
    // at index 2.
    ASSERT_EQ(trash.size(), 3u);
    EXPECT_EQ(trash[2].m_text, "kept");
}

TEST_F(CommandTest, FailedTrashWriteIsToldOnceAndTheDeletionsGoOn)
{
    // The folder does not exist, so the trash file cannot be written there.
    g_doc.startDir = QFile::encodeName(DataPath(QStringLiteral("missing/folder"))).toStdString();
    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    DeleteMemo(Make(Record(10, 20, 120, 80)), false);
    EXPECT_TRUE(MessageBox::lastText().startsWith(QStringLiteral("削除したﾒﾓを保存できませんでした")));
    MessageBox::setNextAnswer(MessageBox::AnswerOk);
    MessageBox::Show(QStringLiteral("-"), MessageBox::Information);
    // This deletion meets the same missing folder, but the failure has already been told.
    DeleteMemo(Make(Record(30, 40, 120, 80)), false);
    EXPECT_EQ(MessageBox::lastText(), QStringLiteral("-"));
    EXPECT_TRUE(g_model.memoList.IsEmpty());
}

} // namespace
