// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "doc/BusyState.h"
#include "doc/ProgramState.h"
#include "edit/CEditFrame.h"
#include "main/CMainFrame.h"
#include "memo/CMemoWnd.h"
#include "memo/MemoWindows.h"
#include "model/CMemoList.h"
#include "model/ModelState.h"
#include "model/Settings.h"
#include "note_helpers.h"
#include "platform/GlobalHotkeys.h"
#include "platform/PortalShortcuts.h"
#include "resource.h"

namespace {

// Covers global hotkeys from the key mapping up to the commands they run. The mapping tests turn
// virtual key codes and flags into X keysyms, modifier masks and portal trigger texts. The frame
// tests create a CMainFrame over settings held in memory, with a recorder in place of the system's
// registration, so no real key is grabbed. Creation reads slots 0 to 3 and registers them in
// order, which is why store, recorder and slots must be ready before it. A pressed key comes back
// as an id through OnHotKey.
constexpr int kActivateId = 101;

TEST(HotKeyMapping, VirtualKeysGiveTheKeysymsOfTheirKeys)
{
    const std::pair<int, uint32_t> cases[] = {
        { 0x1C, XK_Henkan_Mode },
        { 0x1D, XK_Muhenkan },
        { 0x0D, XK_Return },
        { 0x20, XK_space },
        { 0x08, XK_BackSpace },
        { 0x21, XK_Prior },
        { 0x22, XK_Next },
        { 0x23, XK_End },
        { 0x24, XK_Home },
        { 0x2D, XK_Insert },
        { 0x2E, XK_Delete },
        { 0x25, XK_Left },
        { 0x26, XK_Up },
        { 0x27, XK_Right },
        { 0x28, XK_Down },
        { 0xBD, XK_minus },
        { 0xDE, XK_asciicircum },
        { 0xDC, XK_backslash },
        { 0xC0, XK_at },
        { 0xDB, XK_bracketleft },
        { 0xDD, XK_bracketright },
        { 0xBB, XK_semicolon },
        { 0xBA, XK_colon },
        { 0xBC, XK_comma },
        { 0xBE, XK_period },
        { 0xBF, XK_slash },
        { 0xE2, XK_backslash },
        { '0', XK_0 },
        { '9', XK_9 },
        { 'A', XK_a }, // the key, not the shifted letter
        { 'H', XK_h },
        { 'Z', XK_z },
        { 0x60, XK_KP_0 },
        { 0x69, XK_KP_9 },
        { 0x6A, XK_KP_Multiply },
        { 0x6B, XK_KP_Add },
        { 0x6D, XK_KP_Subtract },
        { 0x6E, XK_KP_Decimal },
        { 0x6F, XK_KP_Divide },
        { 0x70, XK_F1 },
        { 0x7B, XK_F12 },
        { 0x87, XK_F24 },
        { 0x1B, XK_Escape },
        { 0x09, XK_Tab },
        // No key: not set, modifiers and lock keys, gaps, out of range.
        { 0x00, 0 },
        { 0x10, 0 },
        { 0x11, 0 },
        { 0x12, 0 },
        { 0x14, 0 },
        { 0x5B, 0 },
        { 0x90, 0 },
        { 0x3A, 0 },
        { 0x40, 0 },
        { 0x5A + 1, 0 },
        { 0x88, 0 },
        { -1, 0 },
        { 0x141, 0 },
    };
    // Two codes may share a keysym, as 0xDC and 0xE2 do with the backslash, but the digits of the
    // main row and of the keypad stay apart: '0' gives XK_0 and 0x60 gives XK_KP_0.
    for (const auto& [vkey, keysym] : cases)
        EXPECT_EQ(VirtualKeyToKeysym(vkey), keysym) << "virtual key " << vkey;
}

TEST(HotKeyMapping, EveryKeyOfTheOptionsTableHasAKeysym)
{
    // These are 32 single codes. The loops add 10 digits, 26 letters, 10 keypad digits and 12
    // function keys, which makes 90.
    std::vector<int> codes = { 0x1C, 0x1D, 0x0D, 0x20, 0x08, 0x21, 0x22, 0x23, 0x24, 0x2D, 0x2E, 0x25, 0x26,
        0x27, 0x28, 0xBD, 0xDE, 0xDC, 0xC0, 0xDB, 0xDD, 0xBB, 0xBA, 0xBC, 0xBE, 0xBF, 0xE2, 0x6A, 0x6B, 0x6D,
        0x6E, 0x6F };
    for (int c = 0x30; c <= 0x39; ++c)
        codes.push_back(c);
    for (int c = 0x41; c <= 0x5A; ++c)
        codes.push_back(c);
    for (int c = 0x60; c <= 0x69; ++c)
        codes.push_back(c);
    // Stops at F12, although the mapping itself goes on to F24 at 0x87.
    for (int c = 0x70; c <= 0x7B; ++c)
        codes.push_back(c);
    ASSERT_EQ(codes.size(), 90u); // the table's rows besides "not set"
    for (int c : codes)
        EXPECT_NE(VirtualKeyToKeysym(c), 0u) << "virtual key " << c;
}

TEST(HotKeyMapping, FlagsGiveXModifierMasks)
{
    const std::pair<int, uint16_t> cases[] = {
        { 0, 0 },
        { kHotKeyAlt, 0x08 }, // Mod1
        { kHotKeyCtrl, 0x04 },
        { kHotKeyShift, 0x01 },
        { kHotKeyWin, 0x40 }, // Mod4
        { kHotKeyCtrl | kHotKeyAlt, 0x0C },
        { 15, 0x4D },
        { 0x4000, 0 }, // no-repeat and other foreign bits are dropped
        { 0x10 | kHotKeyShift, 0x01 },
    };
    // Each flag maps to its own bit and the bits are combined. 15 sets all four flags: 0x08, 0x04,
    // 0x01 and 0x40 together make 0x4D.
    for (const auto& [flags, mask] : cases)
        EXPECT_EQ(HotKeyFlagsToModifiers(flags), mask) << "flags " << flags;
}

TEST(GlobalHotkeysOffscreen, NothingRegistersWithoutAnXConnection)
{
    GlobalHotkeys hotkeys;
    // The tests run on a platform without an X connection, so the call has to report failure. The
    // two calls further down then release an id that was never registered, which must do no harm.
    EXPECT_FALSE(hotkeys.Register(ID_MEMO_NEW, kHotKeyCtrl, 'H'));
    EXPECT_FALSE(hotkeys.IsRegistered(ID_MEMO_NEW));
    hotkeys.Unregister(ID_MEMO_NEW);
    hotkeys.UnregisterAll();
}

using Call = std::tuple<int, int, int>; // id, flags, key

// Gives each test a main window that has not been created yet. A test first fills slots with
// Store, may set m_refusedId, and then calls Create; m_calls keeps the registrations in the order
// they were tried.
class HotKeyFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ResetProgramState(m_dir.path());
        SetSettingsStoreInstance(&m_store);
        GlobalHotkeys::SetSystemForTesting([this](int id, int flags, int key) {
            m_calls.emplace_back(id, flags, key);
            // False means the system refused the key. With the default of -1 none of the hotkey
            // ids is refused.
            return id != m_refusedId;
        });
    }

    void TearDown() override
    {
        CloseAllWindows();
        m_frame.reset();
        // Taken out only after the frame is gone. The function holds this fixture and the store is
        // one of its members, so neither may stay installed after the test.
        GlobalHotkeys::SetSystemForTesting({});
        SetSettingsStoreInstance(nullptr);
        g_doc.bBusy = 0;
        g_model.bModified = 0;
        ResetSettings();
    }

    void Store(int slot, int flags, int key)
    {
        // Slot 2, for example, becomes the entries "Flag2" and "VKey2" of the section "HotKey".
        m_store.WriteInt("HotKey", "Flag" + std::to_string(slot), flags);
        m_store.WriteInt("HotKey", "VKey" + std::to_string(slot), key);
    }

    int StoredInt(const std::string& key)
    {
        // Stays at -1 if the entry is missing; the expectation then fails as well and names the
        // key.
        int value = -1;
        EXPECT_TRUE(m_store.ReadInt("HotKey", key, value)) << key;
        return value;
    }

    void Create() { m_frame = std::make_unique<CMainFrame>(); }

    bool Registered(int id) const { return m_frame->KeyGrabs()->IsRegistered(id); }

    static int EditWindows()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<CEditFrame*>(w) && w->isVisible())
                ++n;
        return n;
    }

    CMemoWnd* AddNote()
    {
        CMemo record;
        record.m_pos = { 100, 100 };
        record.m_size = { 120, 80 };
        record.m_text = "note";
        auto* w = new CMemoWnd(&record);
        w->show();
        return w;
    }

    QTemporaryDir m_dir;
    CMemorySettingsStore m_store;
    std::vector<Call> m_calls;
    int m_refusedId = -1;
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_F(HotKeyFrameTest, CreationRegistersTheStoredSlotsInOrderAndSkipsEmptyOnes)
{
    Store(0, kHotKeyCtrl, 'H');
    Store(1, 0, 0); // stored but empty
    Store(2, kHotKeyCtrl | kHotKeyAlt, 'M');
    Store(3, kHotKeyShift, 0); // modifiers without a key are still tried
    Create();
    // Slot 1 has neither flags nor key and is left out. Slot 3 has no key either, but its Shift
    // flag is enough for it to be tried.
    const std::vector<Call> expected = {
        { ID_MEMO_NEW, kHotKeyCtrl, 'H' },
        { ID_SHOW_NORMAL, kHotKeyCtrl | kHotKeyAlt, 'M' },
        { kActivateId, kHotKeyShift, 0 },
    };
    EXPECT_EQ(m_calls, expected);
    EXPECT_EQ(Settings::HotKeyFlag[2], kHotKeyCtrl | kHotKeyAlt);
    EXPECT_EQ(Settings::HotKeyVKey[0], 'H');
    EXPECT_TRUE(Registered(ID_MEMO_NEW));
    EXPECT_FALSE(Registered(ID_MEMO_FROMCLIP));
    EXPECT_TRUE(Registered(kActivateId));
}

TEST_F(HotKeyFrameTest, NothingStoredRegistersNothing)
{
    Settings::HotKeyFlag[0] = kHotKeyAlt; // left from an earlier reading: the store decides
    Settings::HotKeyVKey[0] = 'Q';
    Create();
    EXPECT_TRUE(m_calls.empty());
    // Entries missing from the store set the values to 0 and do not leave the old ones standing.
    EXPECT_EQ(Settings::HotKeyFlag[0], 0);
    EXPECT_EQ(Settings::HotKeyVKey[0], 0);
}

TEST_F(HotKeyFrameTest, RefusedSlotIsSilentAndLeavesTheOthers)
{
    Store(0, kHotKeyCtrl, 'N');
    Store(1, kHotKeyCtrl, 'V');
    m_refusedId = ID_MEMO_NEW;
    Create();
    // Both slots were tried, so a refusal does not end the registration of those after it.
    EXPECT_EQ(m_calls.size(), 2u);
    EXPECT_FALSE(Registered(ID_MEMO_NEW));
    EXPECT_TRUE(Registered(ID_MEMO_FROMCLIP));
}

TEST_F(HotKeyFrameTest, OptionsOkSequenceUnregistersSavesAndRegistersTheNewKeys)
{
    Store(2, kHotKeyCtrl, 'H');
    Create();
    ASSERT_TRUE(Registered(ID_SHOW_NORMAL));

    Settings::HotKeyFlag[2] = 0;
    Settings::HotKeyVKey[2] = 0;
    Settings::HotKeyFlag[1] = kHotKeyWin | kHotKeyShift;
    Settings::HotKeyVKey[1] = 0x70;
    m_calls.clear();
    // Mode 1 releases the keys. The settings already hold the new values here, and slot 2 is empty
    // in them, yet the key registered under its id must still be let go.
    m_frame->HotKeys(1);
    EXPECT_FALSE(Registered(ID_SHOW_NORMAL));
    // Mode 2 writes the settings to the store, empty slots included. Were slot 2 left out, its old
    // Ctrl+H would still be stored and come back at the next start.
    m_frame->HotKeys(2);
    EXPECT_EQ(StoredInt("Flag1"), kHotKeyWin | kHotKeyShift);
    EXPECT_EQ(StoredInt("VKey1"), 0x70);
    EXPECT_EQ(StoredInt("Flag2"), 0);
    EXPECT_EQ(StoredInt("VKey2"), 0);
    // Slot 3 was never stored in this test, so finding a 0 shows that unset slots are written too.
    EXPECT_EQ(StoredInt("VKey3"), 0);
    m_frame->HotKeys(0);
    // The calls were cleared before mode 1, so a single entry shows that modes 1 and 2 register
    // nothing and that mode 0 passes over the empty slots.
    EXPECT_EQ(m_calls, (std::vector<Call> { { ID_MEMO_FROMCLIP, kHotKeyWin | kHotKeyShift, 0x70 } }));
    EXPECT_TRUE(Registered(ID_MEMO_FROMCLIP));
    EXPECT_FALSE(Registered(ID_SHOW_NORMAL));
}

TEST_F(HotKeyFrameTest, OtherModesDoNothing)
{
    Store(0, kHotKeyCtrl, 'H');
    Create();
    m_calls.clear();
    const auto before = m_store.m_values;
    // Changed in the settings but not saved: a mode that wrote to the store would replace the 'H'
    // checked below.
    Settings::HotKeyVKey[0] = 'J';
    for (int mode : { 3, -1, 100 })
        m_frame->HotKeys(mode);
    EXPECT_TRUE(m_calls.empty());
    EXPECT_TRUE(Registered(ID_MEMO_NEW));
    EXPECT_EQ(StoredInt("VKey0"), 'H');
    EXPECT_EQ(m_store.m_values.size(), before.size());
}

TEST_F(HotKeyFrameTest, DestroyWindowUnregistersEverything)
{
    for (int slot = 0; slot < 4; ++slot)
        Store(slot, kHotKeyAlt, 'A' + slot);
    Create();
    ASSERT_EQ(m_calls.size(), 4u);
    m_frame->DestroyWindow();
    // DestroyWindow releases the keys but leaves the frame object alive, so its registrations can
    // still be asked for.
    for (int id : std::vector<int> { ID_MEMO_NEW, ID_MEMO_FROMCLIP, ID_SHOW_NORMAL, kActivateId })
        EXPECT_FALSE(Registered(id)) << id;
}

TEST_F(HotKeyFrameTest, ActionsRunWhileBusy)
{
    Create();
    CMemoWnd* note = AddNote();
    g_doc.bBusy = 1; // an edit window or dialog is open

    m_frame->OnHotKey(ID_MEMO_NEW);
    EXPECT_EQ(EditWindows(), 1);

    QApplication::clipboard()->setText(QStringLiteral("from clip"));
    m_frame->OnHotKey(ID_MEMO_FROMCLIP);
    // AddNote made the first note and the clipboard the second, which stands at the end of the
    // list.
    ASSERT_EQ(g_model.memoList.GetCount(), 2u);
    EXPECT_EQ((*std::next(g_model.memoList.begin()))->m_text, "from clip");
    // The new note is written to its file at once, without a separate save.
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("Fusenpad.dat"))));

    // The signal of the platform layer reaches the same dispatch.
    emit m_frame->KeyGrabs()->Pressed(ID_SHOW_NORMAL);
    EXPECT_FALSE(note->isVisible());
    // The same key works both ways: the press before hid the note, this one shows it again.
    m_frame->OnHotKey(ID_SHOW_NORMAL);
    EXPECT_TRUE(note->isVisible());

    m_frame->OnHotKey(kActivateId);
    CMemoWnd* last = WindowOf(*std::next(g_model.memoList.begin()));
    // The window system reports activation later, so the test waits up to two seconds for the last
    // note of the list to become active.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == last; }, 2000));
}

TEST_F(HotKeyFrameTest, OtherIdsDoNothing)
{
    Create();
    CMemoWnd* note = AddNote();
    // With text ready, a wrong dispatch to the clipboard command would make a second note and show
    // in the count.
    QApplication::clipboard()->setText(QStringLiteral("text"));
    // 100 and 102 are the neighbours of kActivateId. The named ones are command ids that no hotkey
    // slot uses, so they must not get through to the program's commands.
    for (int id : std::vector<int> { 0, 100, 102, ID_MEMO_DUPLICATE, ID_APP_EXIT, ID_HIDE_ALL, -1 })
        m_frame->OnHotKey(id);
    QCoreApplication::processEvents();
    EXPECT_EQ(EditWindows(), 0);
    EXPECT_EQ(g_model.memoList.GetCount(), 1u);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(g_doc.bBusy, 0);
    EXPECT_EQ(m_frame->ShowAllState(), 1);
}

} // namespace

TEST(PortalTrigger, NamesTheKeysInThePortalsKeySyntax)
{
    // The modifiers come first, joined by "+", and the name of the key's X keysym follows: Ctrl
    // and Alt with 'N' give "CTRL+ALT+n", and Alt with 0x67 gives "ALT+KP_7". A code without a
    // keysym gives an empty text even if modifiers are set.
    const std::vector<std::tuple<int, int, const char*>> cases = {
        { kHotKeyCtrl | kHotKeyAlt, 'N', "CTRL+ALT+n" }, { kHotKeyShift | kHotKeyWin, 0x70, "SHIFT+LOGO+F1" },
        { kHotKeyCtrl, 0x20, "CTRL+space" }, { kHotKeyAlt, 0x67, "ALT+KP_7" },
        { kHotKeyCtrl, 0xBA, "CTRL+colon" }, // the Japanese layout's punctuation
        { 0, '5', "5" }, { kHotKeyCtrl, 0, "" }, // no key: no trigger to prefer
        { kHotKeyCtrl, 0x10, "" }, // Shift itself is no key of a hotkey
    };
    for (const auto& [flags, vkey, text] : cases)
        EXPECT_EQ(PortalShortcuts::TriggerText(flags, vkey).toStdString(), text) << flags << " " << vkey;
}
