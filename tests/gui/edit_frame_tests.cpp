// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <functional>

#include "doc/ProgramState.h"
#include "edit/CAlarmBar.h"
#include "edit/CInputBar.h"
#include "edit_fixture.h"
#include "memo/MemoWindows.h"
#include "model/ModelState.h"
#include "platform/ControlNames.h"
#include "resource.h"

namespace {

// Drives the edit window through its commands, key events and bar signals, and compares what comes
// out: widget state, the notes in g_model.memoList, the memo file and the settings store. Item and
// Popup describe the expected menu bar, which the first test walks in step with the real one.
// Tests that close a window call Settle before they look at its QPointer, because the deletion is
// deferred. Tests that only need the saved note call SaveMemo directly and skip the closing.
struct Item {
    int id; // 0 = separator
    const char* text;
    // Portable key names, compared in order: undo must list Alt+Backspace before Ctrl+Z.
    std::vector<const char*> keys;
};
// One menu of the menu bar, with its entries from top to bottom.
struct Popup {
    const char* text;
    std::vector<Item> items;
};

// The part of a text after the tab is only what the menu displays; the keys are the shortcuts the
// action really holds. The two can differ: 57632 displays "Del" but must have no shortcut, and
// copy displays one key but has two.
const std::vector<Popup> kMenu = {
    { "ﾌｧｲﾙ(&F)",
        { { 32808, "保存(&S)\tCtrl+S", { "Ctrl+S" } }, { 32809, "連続作成(&N)\tCtrl+N", { "Ctrl+N" } },
            { 32807, "中断(&Q)\tCtrl+Q", { "Ctrl+Q" } } } },
    { "編集(&E)",
        { { 57643, "元に戻す(&U)\tCtrl+Z", { "Alt+Backspace", "Ctrl+Z" } }, { 0, nullptr, {} },
            { 57635, "切り取り(&T)\tCtrl+X", { "Shift+Del", "Ctrl+X" } },
            { 57634, "ｺﾋﾟｰ(&C)\tCtrl+C", { "Ctrl+C", "Ctrl+Ins" } },
            { 57637, "貼り付け(&P)\tCtrl+V", { "Ctrl+V", "Shift+Ins" } }, { 57632, "削除(&D)\tDel", {} },
            { 0, nullptr, {} }, { 57642, "すべて選択(&L)\tCtrl+A", { "Ctrl+A" } } } },
    { "設定(&S)", { { 32823, "ｽﾀｲﾙ編集(&S)...", {} }, { 32813, "ｱﾗｰﾑ(&A)", {} } } },
    { "表示(&V)",
        { { 32815, "ﾒｲﾝﾂｰﾙﾊﾞｰ(&M)", {} }, { 32816, "編集ﾂｰﾙﾊﾞｰ(&E)", {} },
            { 32817, "ｱﾗｰﾑ設定ﾂｰﾙﾊﾞｰ(&A)", {} }, { 32818, "入力支援ﾂｰﾙﾊﾞｰ(&I)", {} },
            { 59393, "ｽﾃｰﾀｽﾊﾞｰ(&S)", {} } } },
    { "ﾍﾙﾌﾟ(&H)",
        { { 32802, "目次(&C)", {} }, { 32804, "編集画面の説明(&T)", {} },
            { 57664, "ﾊﾞｰｼﾞｮﾝ情報(&A)...", {} } } },
};

// Portable text keeps the comparison free of the platform's own key names and of translation.
QStringList Keys(const QAction* a)
{
    QStringList out;
    for (const QKeySequence& k : a->shortcuts())
        out << k.toString(QKeySequence::PortableText);
    return out;
}

} // namespace

TEST_F(EditTest, MenuAndAcceleratorsAreTheWindowsOwn)
{
    CEditFrame* f = Open(Record());
    const QList<QAction*> popups = f->menuBar()->actions();
    // Fatal, because the loop below indexes the real menus by the table's size.
    ASSERT_EQ(popups.size(), static_cast<qsizetype>(kMenu.size()));
    for (std::size_t p = 0; p < kMenu.size(); ++p) {
        SCOPED_TRACE(kMenu[p].text);
        EXPECT_EQ(popups[p]->text(), QString::fromUtf8(kMenu[p].text));
        const QList<QAction*> items = popups[p]->menu()->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(kMenu[p].items.size()));
        for (qsizetype i = 0; i < items.size(); ++i) {
            const Item& want = kMenu[p].items[static_cast<std::size_t>(i)];
            // A separator carries no command, so there is no id, text or key to compare.
            if (want.id == 0) {
                EXPECT_TRUE(items[i]->isSeparator()) << i;
                continue;
            }
            EXPECT_EQ(items[i]->data().toInt(), want.id);
            EXPECT_EQ(items[i]->text(), QString::fromUtf8(want.text));
            QStringList keys;
            for (const char* k : want.keys)
                keys << QString::fromLatin1(k);
            EXPECT_EQ(Keys(items[i]), keys) << want.id;
        }
    }
    // No entry in the menu table carries these two keys, so the actions are fetched from the frame
    // by command.
    EXPECT_EQ(Keys(f->CommandAction(ID_HELP)), QStringList { "F1" });
    EXPECT_EQ(Keys(f->CommandAction(ID_CONTEXT_HELP)), QStringList { "Shift+F1" });
}

TEST_F(EditTest, BarsSlotsCaptionsAndDocking)
{
    CEditFrame* f = Open(Record());
    // Flattens a bar into command ids with 0 for a separator, the same convention as the menu
    // table.
    auto ids = [](QToolBar* bar) {
        std::vector<int> out;
        for (QAction* a : bar->actions())
            out.push_back(a->isSeparator() ? 0 : a->data().toInt());
        return out;
    };
    // The style box is the first slot of the main toolbar.
    std::vector<int> main = ids(f->m_wndToolBar);
    ASSERT_FALSE(main.empty());
    // The first slot is recognised by the widget it holds; it is then dropped from the list, so
    // that the rest can be compared as plain ids.
    EXPECT_EQ(f->m_wndToolBar->widgetForAction(f->m_wndToolBar->actions().first()),
        f->m_wndToolBar->m_wndStyleCombo);
    main.erase(main.begin());
    EXPECT_EQ(main, (std::vector<int> { 0, 32823, 0, 32808, 32809, 32807, 0, 32817, 32818 }));
    EXPECT_EQ(ids(f->m_wndEditBar), (std::vector<int> { 57643, 0, 57635, 57634, 57637, 57632, 0, 57642 }));
    // The cast gives both list elements one type, which the braced list needs for deduction.
    for (QToolBar* bar : { static_cast<QToolBar*>(f->m_wndToolBar), f->m_wndEditBar })
        for (QAction* a : bar->actions())
            if (!a->isSeparator() && a->data().toInt() != 0) {
                EXPECT_FALSE(a->icon().isNull()) << a->data().toInt();
                // An icon never scales above its source, so a full 16 by 15 pixmap shows that the
                // image is at least that large.
                EXPECT_EQ(a->icon().pixmap(QSize(16, 15)).size(), QSize(16, 15));
            }

    EXPECT_EQ(f->m_wndToolBar->windowTitle(), QString::fromUtf8("ﾒｲﾝ"));
    EXPECT_EQ(f->m_wndEditBar->windowTitle(), QString::fromUtf8("編集"));
    EXPECT_EQ(f->m_alarmDock->windowTitle(), QString::fromUtf8("ｱﾗｰﾑ"));
    EXPECT_EQ(f->m_inputDock->windowTitle(), QString::fromUtf8("入力支援"));
    EXPECT_EQ(f->m_wndToolBar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
    EXPECT_EQ(f->m_wndEditBar->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_EQ(f->m_alarmDock->allowedAreas(), Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    EXPECT_EQ(f->m_inputDock->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    EXPECT_EQ(f->toolBarArea(f->m_wndToolBar), Qt::TopToolBarArea);
    EXPECT_EQ(f->toolBarArea(f->m_wndEditBar), Qt::TopToolBarArea);
    // No break before the edit bar: both bars share the top row.
    EXPECT_FALSE(f->toolBarBreak(f->m_wndEditBar));
    EXPECT_EQ(f->dockWidgetArea(f->m_alarmDock), Qt::BottomDockWidgetArea);
    EXPECT_EQ(f->dockWidgetArea(f->m_inputDock), Qt::RightDockWidgetArea);
}

TEST_F(EditTest, PromptsToolTipsAndIdleText)
{
    CEditFrame* f = Open(Record());
    EXPECT_EQ(f->CommandAction(ID_EDIT_SAVE)->statusTip(),
        QString::fromUtf8("作業中のﾃﾞｰﾀを保存してｳｲﾝﾄﾞｳを閉じる"));
    EXPECT_EQ(f->CommandAction(ID_EDIT_SAVE)->toolTip(), QString::fromUtf8("保存"));
    EXPECT_EQ(f->CommandAction(ID_EDIT_COPY)->toolTip(), QString::fromUtf8("ｺﾋﾟ-"));
    EXPECT_EQ(f->CommandAction(ID_ALARM)->statusTip(), QString::fromUtf8("指定日時にｱﾗｰﾑを鳴らす"));
    EXPECT_EQ(f->m_wndAlarmBar->m_date->toolTip(), QString::fromUtf8("yyyy/mm/dd hh:mm"));
    EXPECT_EQ(f->m_wndToolBar->m_wndStyleCombo->statusTip(), QString::fromUtf8("ﾒﾓに反映するｽﾀｲﾙを選択"));

    EXPECT_EQ(f->m_idleLabel->text(), QString::fromUtf8("ﾍﾙﾌﾟを表示するには [F1] を押してください"));
    // The signal is emitted by hand, which tests the link from the input bar to the status bar
    // without needing a phrase to hover over. An empty prompt must clear the message again.
    emit f->m_wndInputBar->prompt(QStringLiteral("phrase prompt"));
    EXPECT_EQ(f->statusBar()->currentMessage(), QStringLiteral("phrase prompt"));
    emit f->m_wndInputBar->prompt(QString());
    EXPECT_TRUE(f->statusBar()->currentMessage().isEmpty());
    for (int id : { 59142, 59137, 59138, 59139 }) {
        ASSERT_NE(f->IndicatorPane(id), nullptr) << id;
        // No X keyboard under the offscreen platform: every indicator stays blank.
        EXPECT_TRUE(f->IndicatorPane(id)->text().isEmpty()) << id;
    }
}

TEST_F(EditTest, SaveAndContinueNeedTextAndContinueOnlyForNewNotes)
{
    CEditFrame* fresh = Open(Record());
    QAction* save = fresh->CommandAction(ID_EDIT_SAVE);
    QAction* cont = fresh->CommandAction(ID_EDIT_CONTINUE);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(cont->isEnabled());
    // One blank is enough to enable both commands: the test is for any text, not for text that
    // survives trimming.
    Type(fresh, QStringLiteral(" "));
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(cont->isEnabled());
    fresh->m_wndView->clear();
    EXPECT_FALSE(save->isEnabled());
    // A disabled command does nothing, whichever way it comes.
    fresh->OnCommand(ID_EDIT_SAVE);
    EXPECT_EQ(g_model.memoList.GetCount(), 0u);

    CMemo rec = Record();
    rec.m_text = "abc";
    CMemoWnd* note = MakeNote(rec);
    // The record belongs to a note that already exists, so saving is possible at once, while
    // continuing stays disabled although there is text.
    CEditFrame* existing = Open(note->m_memo);
    EXPECT_TRUE(existing->CommandAction(ID_EDIT_SAVE)->isEnabled());
    EXPECT_FALSE(existing->CommandAction(ID_EDIT_CONTINUE)->isEnabled());
}

// Sends real keys, so the shortcut and the enabled state are tested together. The window must be
// active, or Qt would not deliver the shortcut.
TEST_F(EditTest, CtrlSOnAnEmptyEditorKeepsTheWindowOpen)
{
    CEditFrame* f = Open(Record());
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    QPointer<CEditFrame> guard(f);
    QTest::keyClick(f->m_wndView, Qt::Key_S, Qt::ControlModifier);
    // Carries out any deferred deletion first; without it the guard would still be set even if the
    // window had closed.
    Settle();
    ASSERT_TRUE(guard);
    EXPECT_EQ(g_model.memoList.GetCount(), 0u);

    // With text present the same key now saves, closes the window and leaves one note.
    QTest::keyClicks(f->m_wndView, QStringLiteral("memo"));
    QTest::keyClick(f->m_wndView, Qt::Key_S, Qt::ControlModifier);
    Settle();
    EXPECT_FALSE(guard);
    ASSERT_EQ(g_model.memoList.GetCount(), 1u);
    EXPECT_EQ((*g_model.memoList.begin())->m_text, "memo");
}

TEST_F(EditTest, SavingANewNoteMakesItAndWritesTheFile)
{
    CMemo rec = Record(80, 80);
    CEditFrame* f = Open(rec);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("編集"));
    // Exercises two conversions at once: the trailing blanks and line ends are dropped, and the
    // inner line end is stored as CR LF in code page 932.
    Type(f, QString::fromUtf8("一行目\n二行目  \n\n"));
    QPointer<CEditFrame> guard(f);
    f->OnCommand(ID_EDIT_SAVE);
    Settle();
    EXPECT_FALSE(guard);
    // The fixture set busy to 1, so this 0 comes from the window closing.
    EXPECT_EQ(g_doc.bBusy, 0);

    ASSERT_EQ(g_model.memoList.GetCount(), 1u);
    const CMemo* made = *g_model.memoList.begin();
    EXPECT_NE(WindowOf(made), nullptr);
    EXPECT_EQ(made->m_pos, (CPoint { 80, 80 }));
    EXPECT_EQ(made->m_text, ToCp932(QString::fromUtf8("一行目\r\n二行目")));
    // The fixture's fixed clock, not a time taken from the record.
    EXPECT_EQ(made->m_updated, COleDateTime(1997, 6, 1, 9, 5, 3));
    EXPECT_EQ(made->m_scheduled, g_neverDate);

    const std::vector<CMemo> file = FileRecords();
    ASSERT_EQ(file.size(), 1u);
    EXPECT_EQ(file[0].m_text, made->m_text);
}

// The editor shows a stored text with a line end added, and saving trims it off again.
// "abc\r\ndef" appears as "abc\ndef\n" and is stored as "abc\r\ndef", so repeated edits do not add
// lines.
TEST_F(EditTest, SavingAnExistingNoteUpdatesItWithoutGrowingTheText)
{
    CMemo rec = Record(30, 40);
    rec.m_text = "abc\r\ndef";
    rec.m_updated = COleDateTime(1997, 3, 15, 9, 5, 0);
    CMemoWnd* note = MakeNote(rec);
    // Open takes a reference, so the frame receives the address of the note's own record and ties
    // itself to that note.
    CEditFrame* f = Open(note->m_memo);
    EXPECT_EQ(f->m_pEditMemoWnd, note);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("編集 - 97/03/15 Sat 09:05"));
    EXPECT_EQ(f->m_wndView->toPlainText(), QStringLiteral("abc\ndef\n"));

    f->OnCommand(ID_EDIT_SAVE);
    Settle();
    ASSERT_EQ(g_model.memoList.GetCount(), 1u);
    EXPECT_EQ(note->m_memo.m_text, "abc\r\ndef");
    EXPECT_EQ(note->m_memo.m_pos, (CPoint { 30, 40 }));
    // Only the update time changes, from the March date in the caption to the fixture's clock.
    EXPECT_EQ(note->m_memo.m_updated, COleDateTime(1997, 6, 1, 9, 5, 3));
    const std::vector<CMemo> file = FileRecords();
    ASSERT_EQ(file.size(), 1u);
    EXPECT_EQ(file[0].m_text, "abc\r\ndef");
}

// Trimming works on the end of the text alone: "  x  y  \n" keeps its leading and inner blanks. A
// text of nothing but white space is stored as an empty string and still makes a note.
TEST_F(EditTest, TrailingWhiteSpaceIsTrimmedAndNothingElse)
{
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        { " \n \n\t", "" }, { "a \t\r\n\v\f", "a" }, { "  x  y  \n", "  x  y" },
        { "表　", "表　" }, // an ideographic space is text
        { "ソ \n", "ソ" }, // a character whose second byte is a backslash
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CEditFrame* f = Open(Record());
        Type(f, QString::fromUtf8(c.typed));
        // SaveMemo leaves the window open and adds a note per case, so the notes pile up over the
        // loop and the newest is the last in the list.
        ASSERT_TRUE(f->SaveMemo());
        // Must hold before std::prev below, which is undefined on an empty list.
        ASSERT_FALSE(g_model.memoList.IsEmpty());
        EXPECT_EQ((*std::prev(g_model.memoList.end()))->m_text, ToCp932(QString::fromUtf8(c.stored)));
    }
}

// The frame must not keep a pointer to a note that is gone. Deleting the note takes its record off
// the list, and saving then adds a new one with the text still held in the editor.
TEST_F(EditTest, ANoteClosedMeanwhileIsSavedAsANewNote)
{
    CMemo rec = Record();
    rec.m_text = "old";
    CMemoWnd* note = MakeNote(rec);
    CEditFrame* f = Open(note->m_memo);
    delete note;
    ASSERT_TRUE(g_model.memoList.IsEmpty());
    ASSERT_TRUE(f->SaveMemo());
    ASSERT_EQ(g_model.memoList.GetCount(), 1u);
    EXPECT_EQ((*g_model.memoList.begin())->m_text, "old");
    EXPECT_EQ(f->m_pEditMemoWnd, nullptr);
}

// The new record starts at (0, 32767). Once arranged it shares the anchor's x of 10 and has a
// smaller y, so the position it was opened with is not kept.
TEST_F(EditTest, ANewNoteIsArrangedWhenSortNewIsOn)
{
    CMemo anchor = Record(10, 10);
    anchor.m_text = "anchor";
    MakeNote(anchor);
    Settings::SortNew = 1;
    Settings::SortPos = 0;
    CMemo rec = Record(0, 32767);
    CEditFrame* f = Open(rec);
    Type(f, QStringLiteral("new"));
    ASSERT_TRUE(f->SaveMemo());
    ASSERT_EQ(g_model.memoList.GetCount(), 2u);
    const CMemo* made = *std::prev(g_model.memoList.end());
    EXPECT_EQ(made->m_pos.x, 10);
    EXPECT_LT(made->m_pos.y, 32767);
}

// After a continue the frame holds the record of the next note, and its position is what each case
// checks. All start at (80, 80). The plain step is 20 in both directions, to (100, 100); only with
// SortCont off, SortNew on and a visible note does it become (0, 32767).
TEST_F(EditTest, ContinueMovesTheNextNote)
{
    const struct {
        int sortCont, sortNew, secret;
        // The position expected in the frame's own record, not in the note just saved.
        CPoint next;
    } cases[] = {
        { 0, 1, 0, { 0, 32767 } }, // the note just made is visible and unlocked
        { 0, 1, 1, { 100, 100 } }, // no visible note: nothing to line up with
        { 1, 1, 0, { 100, 100 } },
        { 0, 0, 0, { 100, 100 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sortCont << c.sortNew << c.secret);
        Settings::SortCont = c.sortCont;
        Settings::SortNew = c.sortNew;
        CMemo rec = Record(80, 80);
        // A secret note is hidden once made, which is how the second case ends up with no visible
        // note.
        rec.m_secret = c.secret;
        CEditFrame* f = Open(rec);
        Type(f, QStringLiteral("x"));
        f->OnCommand(ID_EDIT_CONTINUE);
        EXPECT_EQ(f->m_memo.m_pos, c.next);
        // Run by hand so that the next case starts without notes or windows; otherwise the visible
        // note of the first case would still be there for the second. SetUp must follow, since
        // GoogleTest calls TearDown once more at the end.
        TearDown();
        SetUp();
    }
}

// Each continue saves the current text and keeps the same window for the next note. Quit closes
// the window and drops what is in the editor, so "four" reaches neither the list nor the file.
TEST_F(EditTest, ThreeContinuesAndAQuitMakeThreeNotes)
{
    CEditFrame* f = Open(Record());
    for (const char* text : { "one", "two", "three" }) {
        f->m_wndView->setPlainText(QString::fromLatin1(text));
        f->OnCommand(ID_EDIT_CONTINUE);
    }
    f->m_wndView->setPlainText(QStringLiteral("four"));
    QPointer<CEditFrame> guard(f);
    f->OnCommand(ID_EDIT_QUIT);
    Settle();
    EXPECT_FALSE(guard);
    std::vector<std::string> texts;
    for (const CMemo* m : g_model.memoList)
        texts.push_back(m->m_text);
    EXPECT_EQ(texts, (std::vector<std::string> { "one", "two", "three" }));
    EXPECT_EQ(FileRecords().size(), 3u);
}

// Sizes are outer sizes: the offscreen platform gives top-level windows a small frame too.
TEST_F(EditTest, PlacementDefaultsAndIsStoredOnClose)
{
    CEditFrame* f = Open(Record());
    f->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(f->frameGeometry(), QRect(100, 100, 500, 418));
    // For a top-level window move places the outer frame, while resize sets the inner size. That
    // is why the expected left and top are the literal numbers, but width and height come from the
    // measured frame.
    f->move(120, 130);
    f->resize(400, 300);
    const QRect outer = f->frameGeometry();
    f->close();
    Settle();
    int v = 0;
    const std::pair<const char*, int> stored[]
        = { { "Left", 120 }, { "Top", 130 }, { "Width", outer.width() }, { "Height", outer.height() } };
    for (const auto& [key, want] : stored) {
        // Fatal when the key is absent, because v would then still hold an earlier value.
        ASSERT_TRUE(m_store.ReadInt("EditWindow", key, v)) << key;
        EXPECT_EQ(v, want) << key;
    }

    CEditFrame* again = Open(Record());
    again->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(again->frameGeometry(), outer);
    // Closing while maximized must store the normal rectangle, so the loop below expects the same
    // four values as before and not the size of the screen.
    again->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(again->isMaximized());
    again->close();
    Settle();
    for (const auto& [key, want] : stored) {
        ASSERT_TRUE(m_store.ReadInt("EditWindow", key, v)) << key;
        EXPECT_EQ(v, want) << key;
    }
}

// One bad value rejects the whole rectangle: the width of 0 also discards the usable left 50 and
// top 60.
TEST_F(EditTest, AnUnusableStoredRectangleFallsBackToTheDefault)
{
    m_store.WriteInt("EditWindow", "Left", 50);
    m_store.WriteInt("EditWindow", "Top", 60);
    m_store.WriteInt("EditWindow", "Width", 0);
    m_store.WriteInt("EditWindow", "Height", 300);
    CEditFrame* f = Open(Record());
    f->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(f->frameGeometry(), QRect(100, 100, 500, 418));
}

// Toggles two bars and leaves the alarm bar alone, so the second window shows that each bar's
// state is kept by itself and not as one common flag.
TEST_F(EditTest, BarTogglesAreCheckedAndTheirStateComesBack)
{
    CEditFrame* f = Open(Record());
    f->show();
    QAction* input = f->CommandAction(ID_VIEW_INPUTBAR);
    QAction* status = f->CommandAction(ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(input->isChecked());
    f->OnCommand(ID_VIEW_INPUTBAR);
    f->OnCommand(ID_VIEW_STATUS_BAR);
    // isHidden reports the bar's own state, whereas isVisible would also depend on its parent
    // being shown.
    EXPECT_TRUE(f->m_inputDock->isHidden());
    EXPECT_FALSE(input->isChecked());
    EXPECT_FALSE(status->isChecked());
    f->close();
    Settle();

    CEditFrame* again = Open(Record());
    again->show();
    EXPECT_TRUE(again->m_inputDock->isHidden());
    EXPECT_TRUE(again->statusBar()->isHidden());
    EXPECT_FALSE(again->m_alarmDock->isHidden());
    EXPECT_FALSE(again->CommandAction(ID_VIEW_INPUTBAR)->isChecked());
    EXPECT_TRUE(again->CommandAction(ID_VIEW_ALARMBAR)->isChecked());
}

// Starts from 0 rather than the fixture's 1, so that the 1 seen later comes from the windows.
TEST_F(EditTest, BusyLastsUntilTheLastEditWindowCloses)
{
    g_doc.bBusy = 0;
    CEditFrame* a = Open(Record());
    CEditFrame* b = Open(Record());
    a->show();
    b->show();
    EXPECT_EQ(g_doc.bBusy, 1);
    Type(a, QStringLiteral("a"));
    Type(b, QStringLiteral("b"));
    b->OnCommand(ID_EDIT_QUIT);
    Settle();
    EXPECT_EQ(g_doc.bBusy, 1) << "one edit window is still open";
    // Quit discarded the text typed into b.
    EXPECT_TRUE(g_model.memoList.IsEmpty());
    a->OnCommand(ID_EDIT_SAVE);
    Settle();
    EXPECT_EQ(g_model.memoList.GetCount(), 1u);
    EXPECT_EQ(g_doc.bBusy, 0);

    // A window that goes without a close event (the program ending) does not leave it set.
    delete Open(Record());
    EXPECT_EQ(g_doc.bBusy, 0);
}

// The editor merges consecutive typing into one undo step: an insertion by the program must
// not join the typing before or after it.
TEST_F(EditTest, EveryInsertionIsAnUndoStepOfItsOwn)
{
    // Formats for the two inserted dates; with the clock at 1 June 1997, 09:05, they give "09:05"
    // and, for day 24, "06/24".
    Settings::TimeStump = "%H:%M";
    Settings::Calendar = "%m/%d";
    const struct {
        const char* name;
        // Each case triggers its insertion through the input bar, by command, by calendar pick or
        // by signal, as the bar itself would.
        std::function<void(CEditFrame*)> insert;
        const char* inserted;
    } cases[] = {
        { "time stamp", [](CEditFrame* f) { f->m_wndInputBar->OnCommand(IDC_TIMESTAMP); }, "09:05" },
        { "calendar date", [](CEditFrame* f) { f->m_wndInputBar->OnCalendarPick(24); }, "06/24" },
        { "phrase", [](CEditFrame* f) { emit f->m_wndInputBar->insertText(QStringLiteral("X\r\nY")); },
            "X\nY" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CEditFrame* f = Open(Record());
        f->show();
        CEditViewEX* view = f->m_wndView;
        view->setFocus();
        // Real key events, because the merging under test applies to typing; Type would insert in
        // one piece.
        QTest::keyClicks(view, QStringLiteral("typed "));
        c.insert(f);
        const QString inserted = QString::fromUtf8(c.inserted);
        ASSERT_EQ(view->toPlainText(), QStringLiteral("typed ") + inserted);
        QTest::keyClicks(view, QStringLiteral(" after"));

        // Three undos must peel off exactly one part each: " after", then the insertion, then
        // "typed ". If the insertion had merged with its neighbours, one undo would remove two
        // parts. The last goes through the command, so that path is covered as well.
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(view->toPlainText(), QStringLiteral("typed ") + inserted);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(view->toPlainText(), QStringLiteral("typed "));
        f->OnCommand(ID_EDIT_UNDO);
        EXPECT_EQ(view->toPlainText(), QString());
        // The fixture's QPointer becomes null, so TearDown does not delete the window twice.
        delete f;
    }
}

// Positions 1 to 3 select "bc", which gives way to the phrase: "abcdef" becomes "aX\nYdef". The
// removal and the insertion form one step, so a single undo brings back the whole text.
TEST_F(EditTest, InputBarTextReplacesTheSelectionUndoably)
{
    CEditFrame* f = Open(Record());
    Type(f, QStringLiteral("abcdef"));
    QTextCursor c = f->m_wndView->textCursor();
    c.setPosition(1);
    c.setPosition(3, QTextCursor::KeepAnchor);
    f->m_wndView->setTextCursor(c);
    emit f->m_wndInputBar->insertText(QStringLiteral("X\r\nY"));
    EXPECT_EQ(f->m_wndView->toPlainText(), QStringLiteral("aX\nYdef"));
    // The editor holds line ends as a bare LF; GetText returns them as CR LF.
    EXPECT_EQ(f->m_wndView->GetText(), "aX\r\nYdef");
    f->OnCommand(ID_EDIT_UNDO);
    EXPECT_EQ(f->m_wndView->toPlainText(), QStringLiteral("abcdef"));
}

// Select all and undo depend on the text, while cut, copy and clear depend on a selection. The
// sequence at the end relies on its order: copy fills the clipboard, clear empties the editor, and
// paste restores "hello".
TEST_F(EditTest, EditCommandsFollowTheSelectionAndTheText)
{
    CEditFrame* f = Open(Record());
    EXPECT_FALSE(f->CommandAction(ID_EDIT_SELECT_ALL)->isEnabled());
    EXPECT_FALSE(f->CommandAction(ID_EDIT_UNDO)->isEnabled());
    Type(f, QStringLiteral("hello"));
    EXPECT_TRUE(f->CommandAction(ID_EDIT_SELECT_ALL)->isEnabled());
    EXPECT_TRUE(f->CommandAction(ID_EDIT_UNDO)->isEnabled());
    for (int id : { ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_CLEAR })
        EXPECT_FALSE(f->CommandAction(id)->isEnabled()) << id;
    f->OnCommand(ID_EDIT_SELECT_ALL);
    for (int id : { ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_CLEAR })
        EXPECT_TRUE(f->CommandAction(id)->isEnabled()) << id;
    f->OnCommand(ID_EDIT_COPY);
    // Checked only after the copy, since the clipboard is shared and its earlier content is
    // unknown.
    EXPECT_TRUE(f->CommandAction(ID_EDIT_PASTE)->isEnabled());
    f->OnCommand(ID_EDIT_CLEAR);
    EXPECT_TRUE(f->m_wndView->toPlainText().isEmpty());
    f->OnCommand(ID_EDIT_PASTE);
    EXPECT_EQ(f->m_wndView->toPlainText(), QStringLiteral("hello"));
}

TEST_F(EditTest, BothToolbarsFitTheDefaultWidth)
{
    CEditFrame* f = Open(Record());
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    QCoreApplication::processEvents();
    // Everything below is measured against the default width, so a different width ends the test
    // here.
    ASSERT_EQ(f->frameGeometry().width(), 500);
    for (QToolBar* bar : { static_cast<QToolBar*>(f->m_wndToolBar), f->m_wndEditBar }) {
        ASSERT_EQ(bar->y(), f->m_wndToolBar->y()); // one row
        // QRect::right is the last column inside the rectangle, hence width minus one as the
        // limit.
        EXPECT_LE(bar->geometry().right(), f->width() - 1);
        for (QAction* a : bar->actions()) {
            // A separator has no button that could be pushed out.
            if (a->isSeparator())
                continue;
            QWidget* w = bar->widgetForAction(a);
            ASSERT_NE(w, nullptr);
            // Nothing is pushed into the overflow menu.
            EXPECT_TRUE(w->isVisible()) << a->data().toInt();
            EXPECT_TRUE(bar->rect().contains(w->geometry())) << a->data().toInt();
        }
    }
}

TEST_F(EditTest, DockedBarsLeaveThePhraseListRoomAtTheDefaultSize)
{
    CEditFrame* f = Open(Record());
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    QCoreApplication::processEvents();
    // The limits below apply to the default height only.
    ASSERT_EQ(f->frameGeometry().height(), 418);
    // A docked bar is its own height plus a slim grip, not a title bar with stacked buttons.
    EXPECT_LE(f->m_alarmDock->height(), f->m_wndAlarmBar->sizeHint().height() + 4);
    // The dock may exceed the bar it holds by 12 pixels at most.
    EXPECT_LE(f->m_inputDock->height() - f->m_wndInputBar->height(), 12);
    auto* list = f->m_wndInputBar->findChild<QWidget*>(ControlName(&*f->m_wndInputBar, 1066));
    ASSERT_NE(list, nullptr);
    // Room for four text lines in the list's own font, so the limit follows the font in use.
    EXPECT_GE(list->height(), 4 * list->fontMetrics().height());
}

// A button's accessible description is the command's status prompt followed by its key in
// brackets. Clear shows "(Del)" although its action holds no shortcut, so that key cannot be read
// from the action's shortcut list.
TEST_F(EditTest, ControlsAreNamedByTheirLabelsAndToolButtonsByTheirCommand)
{
    CEditFrame* f = Open(Record());
    EXPECT_FALSE(f->m_wndView->accessibleName().isEmpty());
    EXPECT_EQ(f->m_wndToolBar->m_wndStyleCombo->accessibleName(), QString::fromUtf8("ｽﾀｲﾙ"));
    EXPECT_EQ(
        f->m_wndAlarmBar->m_date->accessibleName(), QString::fromUtf8("ｼｰｸﾚｯﾄﾒﾓ表示またはｱﾗｰﾑ日時を設定"));
    EXPECT_EQ(f->m_wndInputBar->m_phraseLabels->accessibleName(), QString::fromUtf8("文字列挿入"));
    const struct {
        QToolBar* bar;
        int id;
        const char *name, *description;
    } buttons[] = {
        { f->m_wndToolBar, ID_EDIT_SAVE, "保存", "作業中のﾃﾞｰﾀを保存してｳｲﾝﾄﾞｳを閉じる (Ctrl+S)" },
        { f->m_wndEditBar, ID_EDIT_COPY, "ｺﾋﾟｰ", "選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存 (Ctrl+C)" },
        { f->m_wndEditBar, ID_EDIT_CLEAR, "削除", "選択範囲を削除 (Del)" },
    };
    for (const auto& b : buttons) {
        QWidget* w = b.bar->widgetForAction(f->CommandAction(b.id));
        ASSERT_NE(w, nullptr) << b.id;
        EXPECT_EQ(w->accessibleName(), QString::fromUtf8(b.name)) << b.id;
        EXPECT_EQ(w->accessibleDescription(), QString::fromUtf8(b.description)) << b.id;
    }
}

// Tab belongs to the text here, so Ctrl+Tab is the key that leaves the editor.
TEST_F(EditTest, TabIsTypedAndCtrlTabMovesTheFocusOn)
{
    CEditFrame* f = Open(Record());
    f->show();
    // The focus checks below only mean something in an active window.
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->m_wndView->setFocus();
    QTest::keyClicks(f->m_wndView, QStringLiteral("a"));
    QTest::keyClick(f->m_wndView, Qt::Key_Tab);
    EXPECT_TRUE(f->m_wndView->toPlainText().startsWith(QStringLiteral("a\t")));
    EXPECT_TRUE(f->m_wndView->hasFocus());
    QTest::keyClick(f->m_wndView, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_FALSE(f->m_wndView->hasFocus());
    EXPECT_TRUE(f->m_wndView->toPlainText().startsWith(QStringLiteral("a\t")));
    // Together with the line above, this shows that Ctrl+Tab moved the focus without typing a
    // second tab.
    EXPECT_FALSE(f->m_wndView->toPlainText().startsWith(QStringLiteral("a\t\t")));
}
