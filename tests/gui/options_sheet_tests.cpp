// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPointer>
#include <QTabWidget>
#include <QWindow>
#include <memory>
#include <tuple>

#include "app/CMemoApp.h"
#include "doc/ProgramState.h"
#include "edit/CEditFrame.h"
#include "edit/CEditViewEX.h"
#include "main/CMainFrame.h"
#include "main/COptionsSheet.h"
#include "main/CPPCommon.h"
#include "main/CPPFmt.h"
#include "main/CPPHotKey.h"
#include "main/CPPTimeSignal.h"
#include "main/CTimeSignal.h"
#include "options_fixture.h"
#include "platform/GlobalHotkeys.h"
#include "resource.h"

namespace {

using Registration = std::tuple<int, int, int>; // id, flags, key

// Exercises the whole options sheet: its tabs, the checks on leaving a page, the write-back to the
// settings and the store, and what OK applies to the running program. Run opens the sheet modally
// through RunOptionsSheet and drives it from a timer; other tests build a COptionsSheet, click OK
// and call ApplyOptions themselves, because closing the sheet alone writes nothing. Hotkey
// registration and sound playing are replaced for each test, and m_registered collects what would
// have been registered. Stored values must be in place before StartFrame, which then empties the
// records.
class OptionsSheetTest : public OptionsTest {
protected:
    void SetUp() override
    {
        OptionsTest::SetUp();
        // Returning true reports each registration as successful. The lambda holds this, so
        // TearDown has to take it out before the fixture dies.
        GlobalHotkeys::SetSystemForTesting([this](int id, int flags, int vkey) {
            m_registered.emplace_back(id, flags, vkey);
            return true;
        });
        CPPTimeSignal::SetPlayerForTesting([](const std::string&) {});
    }
    void TearDown() override
    {
        // The frame goes first, while the replaced hotkey functions are still in place. The time
        // signal is a single shared instance and would otherwise keep running into the next test.
        m_frame.reset();
        CTimeSignal::Instance().Stop();
        GlobalHotkeys::SetSystemForTesting({});
        CPPTimeSignal::SetPlayerForTesting({});
        OptionsTest::TearDown();
    }

    // The main frame reads its hotkeys from the store, as at start-up.
    void StartFrame()
    {
        m_frame = std::make_unique<CMainFrame>();
        // Makes the frame visible or hidden according to the setting, so a test sets TaskBar
        // before calling StartFrame.
        m_frame->ShowTaskbarEntry(Settings::TaskBar != 0);
        // Drops what the start itself wrote and registered; later checks then see only what the
        // sheet caused.
        m_store.m_writes.clear();
        m_registered.clear();
    }

    // Runs the sheet as the program does; act drives it, then OK (or Cancel) closes it.
    bool Run(const std::function<void(COptionsSheet&)>& act, bool ok)
    {
        // A value that neither state has, so a sheet that never opened cannot pass for a busy or
        // an idle one.
        m_busyWhileOpen = -1;
        // Queued before the sheet opens, because RunOptionsSheet blocks until the sheet closes;
        // the timer fires inside its event loop. The captured references are still valid then, as
        // Run has not returned.
        QTimer::singleShot(0, [&] {
            COptionsSheet* sheet = nullptr;
            // RunOptionsSheet creates the sheet itself and hands out no pointer, so it is found
            // among the visible top-level windows.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* s = qobject_cast<COptionsSheet*>(w); s && s->isVisible())
                    sheet = s;
            if (!sheet) {
                ADD_FAILURE() << "the sheet is not shown";
                return;
            }
            m_busyWhileOpen = g_doc.bBusy;
            act(*sheet);
            // Control 1 is OK and 2 is Cancel. A failed ASSERT inside act leaves only act, so this
            // click still comes and the modal loop ends.
            Click(sheet, ok ? 1 : 2);
        });
        // The frame is null in a test that did not call StartFrame; the sheet then runs without
        // one.
        return RunOptionsSheet(m_frame.get());
    }

    static void ShowPage(COptionsSheet& sheet, int index)
    {
        sheet.m_tabs->setCurrentIndex(index);
        // A page holding an invalid number refuses to be left, so the switch has to be confirmed.
        ASSERT_EQ(sheet.m_tabs->currentIndex(), index);
    }
    // Moves only downwards: a slot above the current one would leave the choice as it is. From -1,
    // slot 1 takes two presses.
    static void ChooseAction(QWidget* page, int slot)
    {
        QComboBox* list = Ctl<QComboBox>(page, 1022);
        list->setFocus();
        while (list->currentIndex() < slot)
            QTest::keyClick(list, Qt::Key_Down);
    }
    // Changes something on every page.
    static void EditEveryPage(COptionsSheet& sheet)
    {
        // The common page is in front when the sheet opens, so the first edits need no page
        // change.
        Type(sheet.m_common, 1032, QStringLiteral("3"));
        Click(sheet.m_common, 1038);
        Click(sheet.m_common, 1044);
        Type(sheet.m_common, 1064, QStringLiteral("/var/log"));
        ShowPage(sheet, 1);
        Type(sheet.m_fmt, 1029, QStringLiteral("残@日"));
        Ctl<QComboBox>(sheet.m_fmt, 1061)->setFocus();
        // One press moves the calendar format to the next item, which the OK test reads back as
        // "%#m/%#d %v".
        QTest::keyClick(Ctl<QComboBox>(sheet.m_fmt, 1061), Qt::Key_Down);
        ShowPage(sheet, 2);
        ChooseAction(sheet.m_hotKey, 1);
        Click(sheet.m_hotKey, 1020);
        ShowPage(sheet, 3);
        Click(sheet.m_timeSignal, 1051);
        Type(sheet.m_timeSignal, 1039, QStringLiteral("0900,1230"));
    }

    // Every value of the settings table, the hotkeys included.
    static std::vector<std::string> Snapshot()
    {
        std::vector<std::string> values;
        // Each table entry points at either a string or an integer variable; isString tells which
        // pointer may be followed.
        for (const SettingDef& def : SettingsTable())
            values.push_back(def.isString ? *def.stringVar : std::to_string(*def.intVar));
        // The hotkeys live in arrays outside the table, so they are added by hand. Flags 2 with
        // key 0x41 become "2/65".
        for (int i = 0; i < 4; ++i)
            values.push_back(
                std::to_string(Settings::HotKeyFlag[i]) + "/" + std::to_string(Settings::HotKeyVKey[i]));
        return values;
    }

    std::unique_ptr<CMainFrame> m_frame;
    std::vector<Registration> m_registered;
    int m_busyWhileOpen = -1;
};

TEST_F(OptionsSheetTest, HasFourPagesInTabOrder)
{
    COptionsSheet sheet;
    EXPECT_EQ(sheet.windowTitle(), "ｵﾌﾟｼｮﾝ");
    ASSERT_EQ(sheet.m_tabs->count(), 4);
    EXPECT_EQ(sheet.m_tabs->tabText(0), "共通設定");
    EXPECT_EQ(sheet.m_tabs->tabText(1), "各種書式");
    EXPECT_EQ(sheet.m_tabs->tabText(2), "ﾎｯﾄｷｰ");
    EXPECT_EQ(sheet.m_tabs->tabText(3), "時報・ｱﾗｰﾑ");
    EXPECT_EQ(sheet.m_tabs->currentIndex(), 0);
    EXPECT_EQ(Ctl<QPushButton>(&sheet, 2)->text(), "ｷｬﾝｾﾙ");
}

TEST_F(OptionsSheetTest, CancelAfterChangingEveryPageLeavesEverythingAsItWas)
{
    // With a hotkey stored, registering again after Cancel would leave a trace in m_registered.
    // Likewise TaskBar starts at 0 and the edits tick it, so applying them would show the frame.
    m_store.WriteInt("HotKey", "Flag1", 2);
    m_store.WriteInt("HotKey", "VKey1", 0x41);
    Settings::TaskBar = 0;
    StartFrame();
    // Taken after StartFrame, since creating the frame loads the hotkeys into Settings.
    const std::vector<std::string> before = Snapshot();

    EXPECT_FALSE(Run(EditEveryPage, false));
    EXPECT_EQ(m_busyWhileOpen, 1);
    EXPECT_EQ(g_doc.bBusy, 0);
    EXPECT_TRUE(m_store.m_writes.empty());
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(m_registered.empty());
    EXPECT_FALSE(m_frame->isVisible());
    // The edits switch on the hourly signal and enter two times, so applying them would have
    // started it.
    EXPECT_FALSE(CTimeSignal::Instance().IsRunning());
}

TEST_F(OptionsSheetTest, OkWritesEverySettingInTheWriteBackOrder)
{
    // Starts at 5 so that the 1 read back from the store below shows a newly written value.
    Settings::SortPos = 5;
    EXPECT_TRUE(Run(EditEveryPage, true));
    EXPECT_EQ(m_busyWhileOpen, 1);
    EXPECT_EQ(g_doc.bBusy, 0);

    // Compared as an ordered list, so a missing, extra or moved write fails. Untouched values are
    // written too, such as the three sound files, and each hotkey slot is written as its flags
    // followed by its key.
    const std::vector<std::string> order = { "Common/Grid", "Common/GridSize", "Common/GridSort",
        "Common/MemoGap", "Common/SortNew", "Common/SortDel", "Common/SortCont", "Common/SortPos",
        "Common/TaskIcon", "Common/TaskBar", "Common/IMEMode", "Common/DelConf", "Common/LogPath",
        "Common/AllDesktops", "Format/Rest", "Format/Today", "Format/Pass", "Format/TimeStump",
        "Format/Calendar", "HotKey/Flag0", "HotKey/VKey0", "HotKey/Flag1", "HotKey/VKey1", "HotKey/Flag2",
        "HotKey/VKey2", "HotKey/Flag3", "HotKey/VKey3", "Alarm/TimeSignal", "Alarm/ReserveTime",
        "Alarm/FileName0", "Alarm/FileName1", "Alarm/FileName2" };
    EXPECT_EQ(m_store.m_writes, order);

    EXPECT_EQ(m_store.Int("Common", "SortPos"), 1);
    EXPECT_EQ(m_store.Int("Common", "MemoGap"), 3);
    EXPECT_EQ(m_store.Int("Common", "TaskBar"), 1);
    EXPECT_EQ(m_store.String("Common", "LogPath"), "/var/log/");
    // The format text goes to the store as CP932 bytes, unlike the log path, which keeps its
    // file-system encoding.
    EXPECT_EQ(m_store.String("Format", "Rest"), ToCp932(QStringLiteral("残@日")));
    EXPECT_EQ(m_store.String("Format", "Calendar"), "%#m/%#d %v");
    EXPECT_EQ(m_store.Int("HotKey", "Flag1"), 8);
    EXPECT_EQ(m_store.Int("Alarm", "TimeSignal"), 1);
    EXPECT_EQ(m_store.String("Alarm", "ReserveTime"), "0900,1230");
    EXPECT_EQ(Settings::MemoGap, 3);
    EXPECT_EQ(Settings::HotKeyFlag[1], 8);
    EXPECT_EQ(Settings::LogPath, "/var/log/");

    // Aligning to the grid is still on at the next start.
    ResetSettings();
    // The reset has cleared the values in memory, so what is checked next can come only from the
    // store.
    LoadSettings(m_store);
    EXPECT_EQ(Settings::GridSort, 1);
    EXPECT_EQ(Settings::Rest, ToCp932(QStringLiteral("残@日")));
}

TEST_F(OptionsSheetTest, OkReappliesTheTaskbarButtonAndTheHotkeys)
{
    // Slot 2 is stored with flags 1 + 2 and is not edited; it must still be registered when OK
    // applies the hotkeys.
    m_store.WriteInt("HotKey", "Flag2", 3);
    m_store.WriteInt("HotKey", "VKey2", 0x4D);
    Settings::TaskBar = 1;
    StartFrame();
    ASSERT_TRUE(m_frame->isVisible());

    EXPECT_TRUE(Run(
        [](COptionsSheet& sheet) {
            // TaskBar is 1 here, so this click unticks the box and the visible frame has to
            // disappear.
            Click(sheet.m_common, 1038);
            ShowPage(sheet, 2);
            ChooseAction(sheet.m_hotKey, 0);
            Click(sheet.m_hotKey, 1018);
            Ctl<QComboBox>(sheet.m_hotKey, 1021)->setFocus();
            // Slot 0 has no key, so the list starts at item 0 and 79 presses reach F1, code 0x70.
            for (int i = 0; i < 79; ++i)
                QTest::keyClick(Ctl<QComboBox>(sheet.m_hotKey, 1021), Qt::Key_Down);
        },
        true));
    EXPECT_FALSE(m_frame->isVisible()); // the taskbar button goes at once
    // Slots 1 and 3 have no key and are not registered. Slot 0 carries the new flag 2 with F1,
    // slot 2 its stored combination.
    EXPECT_EQ(m_registered, (std::vector<Registration> { { 32773, 2, 0x70 }, { 32798, 3, 0x4D } }));
}

TEST_F(OptionsSheetTest, OkStartsAndStopsTheTimeSignal)
{
    StartFrame();
    ASSERT_FALSE(CTimeSignal::Instance().IsRunning());
    EXPECT_TRUE(Run(
        [](COptionsSheet& sheet) {
            ShowPage(sheet, 3);
            // The trailing comma must not count as a third, empty time: two reservations are
            // expected.
            Type(sheet.m_timeSignal, 1039, QStringLiteral("0900,1230,"));
        },
        true));
    EXPECT_TRUE(CTimeSignal::Instance().IsRunning());
    EXPECT_EQ(m_frame->ReserveCount(), 2);

    EXPECT_TRUE(Run(
        [](COptionsSheet& sheet) {
            ShowPage(sheet, 3);
            // Ticks the hourly signal in the same visit that empties the reservations, so one
            // reason to run replaces the other.
            Click(sheet.m_timeSignal, 1051);
            Type(sheet.m_timeSignal, 1039, QString());
        },
        true));
    EXPECT_TRUE(CTimeSignal::Instance().IsRunning()); // the hourly signal alone keeps it going
    EXPECT_EQ(Settings::TimeSignal, 1);

    EXPECT_TRUE(Run(
        [](COptionsSheet& sheet) {
            ShowPage(sheet, 3);
            // The second click on the box clears it again. With no reservations left either,
            // nothing needs the signal and it stops.
            Click(sheet.m_timeSignal, 1051);
        },
        true));
    EXPECT_FALSE(CTimeSignal::Instance().IsRunning());
}

// A hotkey opens an edit window while the sheet is open: the sheet blocks only the main
// frame, and the busy state outlasts the sheet.
TEST_F(OptionsSheetTest, AnEditWindowOpenedMeanwhileIsUsableAndKeepsTheBusyState)
{
    StartFrame();
    // Through the window system's path, where modal blocking applies.
    const auto typeInto = [](QWindow* window, const char* text) {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(window, *c);
    };
    // Turns null when the window is destroyed, which lets the end of the test see the deletion.
    QPointer<CEditFrame> edit;
    QString typedIntoFrameChild;
    EXPECT_TRUE(Run(
        [&](COptionsSheet&) {
            m_frame->EditMemo(nullptr); // as a hotkey does
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* e = qobject_cast<CEditFrame*>(w); e && e->isVisible())
                    edit = e;
            // Inside the lambda this leaves only the lambda, which is why the pointer is asserted
            // once more after Run.
            ASSERT_TRUE(edit);
            ASSERT_TRUE(edit->windowHandle());
            typeInto(edit->windowHandle(), "typed");
            // A window of the main frame's own is blocked: the keys above could have been lost.
            QWidget child(m_frame.get(), Qt::Window);
            auto* field = new QLineEdit(&child);
            child.show();
            field->setFocus();
            typeInto(child.windowHandle(), "lost");
            // Copied out because the child window and its field are destroyed when the lambda
            // returns.
            typedIntoFrameChild = field->text();
        },
        true));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->m_wndView->toPlainText(), QStringLiteral("typed"));
    EXPECT_EQ(typedIntoFrameChild, QString());
    EXPECT_EQ(g_doc.bBusy, 1) << "the edit window is still open";
    edit->OnCommand(ID_EDIT_QUIT);
    // No event loop is running here, so a deletion requested with deleteLater would stay pending;
    // this carries it out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(edit);
    EXPECT_EQ(g_doc.bBusy, 0);
}

TEST_F(OptionsSheetTest, TheDeletionLogPathIsStoredWithSlashes)
{
    // A missing final slash is added once and backslashes are turned round. Trailing blanks go but
    // leading ones stay, so " my logs \t " becomes " my logs/". Blank input stays empty and does
    // not become "/", which would be the root folder.
    const std::pair<QString, std::string> cases[] = {
        { QStringLiteral("/var/log"), "/var/log/" },
        { QStringLiteral("/var/log/"), "/var/log/" },
        { QStringLiteral("logs\\old\\"), "logs/old/" },
        { QStringLiteral("   "), "" },
        { QString(), "" },
        { QStringLiteral(" my logs \t "), " my logs/" },
        // A file-system name, not CP932: é and ☃ have no CP932 form.
        { QStringLiteral("/home/café/☃"), "/home/caf\xc3\xa9/\xe2\x98\x83/" },
    };
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed.toStdString());
        // Emptied for each case, so a path left by the previous one cannot satisfy the check.
        m_store.m_values.clear();
        COptionsSheet sheet;
        sheet.show();
        Type(sheet.m_common, 1064, typed);
        Click(&sheet, 1);
        ASSERT_EQ(sheet.result(), QDialog::Accepted);
        sheet.ApplyOptions();
        EXPECT_EQ(Settings::LogPath, stored);
        EXPECT_EQ(m_store.String("Common", "LogPath"), stored);
    }
}

TEST_F(OptionsSheetTest, AValueOutOfRangeKeepsTheSheetOpenOnItsPage)
{
    COptionsSheet sheet;
    sheet.show();
    // One above the upper limit; 10 itself is accepted further down.
    Type(sheet.m_common, 1032, QStringLiteral("11"));

    EXPECT_EQ(BoxShownBy([&] { Click(&sheet, 1); }), "0 から 10 迄の整数を入力してください。");
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_NE(sheet.result(), QDialog::Accepted);

    // Changing the page runs the same check as OK, and a refusal leaves tab 0 in front.
    EXPECT_EQ(
        BoxShownBy([&] { sheet.m_tabs->setCurrentIndex(3); }), "0 から 10 迄の整数を入力してください。");
    EXPECT_EQ(sheet.m_tabs->currentIndex(), 0);

    // The second field is spoiled before the first is corrected, so the next message must come
    // from 1042.
    Type(sheet.m_common, 1042, QStringLiteral("x"));
    Type(sheet.m_common, 1032, QStringLiteral("10"));
    EXPECT_EQ(BoxShownBy([&] { sheet.m_tabs->setCurrentIndex(3); }), "整数を入力してください。");
    EXPECT_EQ(sheet.m_tabs->currentIndex(), 0);

    Type(sheet.m_common, 1042, QStringLiteral("15"));
    // An empty result means that no message box appeared.
    EXPECT_EQ(BoxShownBy([&] { sheet.m_tabs->setCurrentIndex(3); }), "");
    EXPECT_EQ(sheet.m_tabs->currentIndex(), 3);
    EXPECT_EQ(BoxShownBy([&] { Click(&sheet, 1); }), "");
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_TRUE(m_store.m_writes.empty()); // written only by ApplyOptions
}

} // namespace

TEST_F(OptionsSheetTest, ALongPreviewWrapsInsteadOfWideningTheSheet)
{
    InstallFontSubstitutions(); // the program's own fonts, as at start-up
    COptionsSheet sheet(m_frame.get());
    sheet.show();
    // The size is compared later, so the window has to be laid out and on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    sheet.m_tabs->setCurrentIndex(1);
    QCoreApplication::processEvents();
    // Measured with the format page in front but before the longest sample is chosen.
    const QSize before = sheet.size();
    auto* combo = Ctl<QComboBox>(&sheet, 1060);
    auto* preview = Ctl<QLabel>(&sheet, 1062);
    const int longest = combo->findText(QString::fromUtf8("平成%e年%#m月%#d日（%v） %#H時%#M分"));
    ASSERT_GE(longest, 0);
    combo->setCurrentIndex(longest);
    // setCurrentIndex does not emit activated, the signal for a user's choice, so it is sent by
    // hand.
    emit combo->activated(longest);
    // Leaving the page and coming back gives the layout a chance to take the longer text into
    // account.
    sheet.m_tabs->setCurrentIndex(2);
    sheet.m_tabs->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.size(), before);
    ASSERT_FALSE(preview->text().isEmpty());
    // The whole text is inside the label and the label inside the page.
    EXPECT_LE(preview->heightForWidth(preview->width()), preview->height());
    // The label's corner is converted to the sheet's coordinates before it is compared with the
    // right edge of the tabs.
    EXPECT_LE(preview->mapTo(&sheet, preview->rect().bottomRight()).x(), sheet.m_tabs->geometry().right());
}
