// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/CPPHotKey.h"
#include "options_fixture.h"

namespace {

// Drives the hotkey page with key presses and clicks, then compares its working copy, m_nFlags and
// m_nKeys, with what Settings holds. Tests that need stored hotkeys put them into Settings before
// they build the page, and edits made on the page must not reach Settings by themselves. Box 1015
// stands for flag 1, 1018 for 2, 1019 for 4 and 1020 for 8. List 1022 picks the slot that these
// boxes and key list 1021 show and edit.
class HotKeyPageTest : public OptionsTest {
protected:
    // Steps with the arrow keys because a key press makes a combo box emit activated, which
    // setCurrentIndex does not. From -1 (nothing chosen) the first Down reaches item 0. The list
    // must be enabled and the index must exist, or the loops do not end.
    static void Choose(QComboBox* list, int index)
    {
        list->setFocus();
        while (list->currentIndex() < index)
            QTest::keyClick(list, Qt::Key_Down);
        while (list->currentIndex() > index)
            QTest::keyClick(list, Qt::Key_Up);
        ASSERT_EQ(list->currentIndex(), index);
    }
    static bool Ticked(QWidget* page, int id) { return Ctl<QCheckBox>(page, id)->isChecked(); }
};

TEST_F(HotKeyPageTest, TheKeyTableNamesItsCodesInListOrder)
{
    struct Row {
        int index;
        const char* name;
        int code;
    };
    // Samples both ends of each regular run, so a shifted entry shows: digits take 28 to 37 for
    // 0x30 to 0x39, letters 38 to 63 for 0x41 to 0x5A. The step from item 75 to 76 skips code
    // 0x6C.
    const Row rows[] = {
        { 0, "(未設定)", 0x00 },
        { 1, "変換", 0x1C },
        { 2, "無変換", 0x1D },
        { 5, "BackSpace", 0x08 },
        { 12, "←", 0x25 },
        { 15, "↓", 0x28 },
        { 16, "－", 0xBD },
        { 18, "￥", 0xDC },
        { 27, "＼", 0xE2 },
        { 28, "0", 0x30 },
        { 37, "9", 0x39 },
        { 38, "A", 0x41 },
        { 63, "Z", 0x5A },
        { 64, "10key 0", 0x60 },
        { 73, "10key 9", 0x69 },
        { 74, "10key *", 0x6A },
        { 75, "10key +", 0x6B },
        { 76, "10key -", 0x6D },
        { 77, "10key .", 0x6E },
        { 78, "10key /", 0x6F },
        { 79, "F1", 0x70 },
        { 90, "F12", 0x7B },
    };
    const auto& table = CPPHotKey::KeyTable();
    // Must stop the test on failure, since the loop below indexes the table up to 90.
    ASSERT_EQ(table.size(), 91u);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        EXPECT_STREQ(table[r.index].name, r.name);
        EXPECT_EQ(table[r.index].code, r.code);
    }
    CPPHotKey page;
    QComboBox* keys = Ctl<QComboBox>(&page, 1021);
    ASSERT_EQ(keys->count(), 91);
    EXPECT_EQ(page.m_nKeyCount, 91);
    // The list has to keep the table's order, because the chosen index decides the code: item 79
    // gives 0x70.
    for (const Row& r : rows)
        EXPECT_EQ(keys->itemText(r.index), QString::fromUtf8(r.name));
}

TEST_F(HotKeyPageTest, NothingIsEditableBeforeAnActionIsChosen)
{
    // Slot 0 holds a real combination, so the disabled controls cannot be explained by an empty
    // slot.
    Settings::HotKeyFlag[0] = 2;
    Settings::HotKeyVKey[0] = 0x41;
    CPPHotKey page;
    page.show();
    QComboBox* actions = Ctl<QComboBox>(&page, 1022);
    ASSERT_EQ(actions->count(), 4);
    EXPECT_EQ(actions->itemText(2), "全ﾒﾓの表示／非表示");
    EXPECT_EQ(actions->currentIndex(), -1);
    for (int id : { 1015, 1018, 1019, 1020, 1021 })
        EXPECT_FALSE(Ctl<QWidget>(&page, id)->isEnabled()) << id;
}

TEST_F(HotKeyPageTest, ChoosingAnActionShowsItsCombination)
{
    Settings::HotKeyFlag[2] = 1 | 2; // Alt + Ctrl
    Settings::HotKeyVKey[2] = 0x4D; // M
    // The sum is 12, which ticks 1019 and 1020 and leaves the other two clear.
    Settings::HotKeyFlag[3] = 4 | 8;
    Settings::HotKeyVKey[3] = 0x7B; // F12
    CPPHotKey page;
    page.show();
    QComboBox* actions = Ctl<QComboBox>(&page, 1022);
    QComboBox* keys = Ctl<QComboBox>(&page, 1021);

    Choose(actions, 2);
    for (int id : { 1015, 1018, 1019, 1020, 1021 })
        EXPECT_TRUE(Ctl<QWidget>(&page, id)->isEnabled()) << id;
    EXPECT_TRUE(Ticked(&page, 1015));
    EXPECT_TRUE(Ticked(&page, 1018));
    EXPECT_FALSE(Ticked(&page, 1019));
    EXPECT_FALSE(Ticked(&page, 1020));
    EXPECT_EQ(keys->currentText(), "M");

    Choose(actions, 3);
    EXPECT_FALSE(Ticked(&page, 1015));
    EXPECT_FALSE(Ticked(&page, 1018));
    EXPECT_TRUE(Ticked(&page, 1019));
    EXPECT_TRUE(Ticked(&page, 1020));
    EXPECT_EQ(keys->currentText(), "F12");
    EXPECT_EQ(page.m_nKeys[2], 0x4D); // showing a slot changes nothing
    EXPECT_EQ(page.m_nFlags[3], 12);
}

TEST_F(HotKeyPageTest, ACodeTheListCannotShowBecomesNotSetWhenItsActionIsChosen)
{
    Settings::HotKeyFlag[1] = 2;
    Settings::HotKeyVKey[1] = 0x99;
    Settings::HotKeyVKey[0] = 0x41;
    CPPHotKey page;
    page.show();
    // Slot 0 goes first so that the key list already shows A. Code 0x99 then matches no item: the
    // working key becomes 0 while the list stays on A.
    Choose(Ctl<QComboBox>(&page, 1022), 0);
    Choose(Ctl<QComboBox>(&page, 1022), 1);
    EXPECT_EQ(page.m_nKeys[1], 0);
    EXPECT_EQ(page.m_nFlags[1], 2);
    EXPECT_EQ(Ctl<QComboBox>(&page, 1021)->currentText(), "A"); // left as it was
    EXPECT_EQ(Settings::HotKeyVKey[1], 0x99); // the setting waits for OK
}

TEST_F(HotKeyPageTest, ModifiersAndKeyEditTheChosenSlotOnly)
{
    // Slot 1 is filled as a witness; edits to slot 0 must leave it alone.
    Settings::HotKeyFlag[1] = 1;
    Settings::HotKeyVKey[1] = 0x20;
    CPPHotKey page;
    page.show();
    Choose(Ctl<QComboBox>(&page, 1022), 0);
    Click(&page, 1020);
    Click(&page, 1019);
    EXPECT_EQ(page.m_nFlags[0], 8 + 4);
    Click(&page, 1015);
    Click(&page, 1018);
    // The second click on 1019 takes its 4 out again: 12 + 1 + 2 - 4 = 11.
    Click(&page, 1019);
    EXPECT_EQ(page.m_nFlags[0], 8 + 1 + 2);
    EXPECT_EQ(page.m_nKeys[0], 0); // modifiers without a key are kept as they are

    Choose(Ctl<QComboBox>(&page, 1021), 79);
    EXPECT_EQ(page.m_nKeys[0], 0x70);
    Choose(Ctl<QComboBox>(&page, 1021), 0);
    EXPECT_EQ(page.m_nKeys[0], 0);
    EXPECT_EQ(page.m_nFlags[1], 1);
    EXPECT_EQ(page.m_nKeys[1], 0x20);
    EXPECT_EQ(Settings::HotKeyFlag[0], 0);
}

} // namespace

TEST_F(HotKeyPageTest, AWaylandSessionWithoutThePortalIsToldWhereHotkeysWork)
{
    const QByteArray saved = qgetenv("XDG_SESSION_TYPE");
    const QByteArray display = qgetenv("WAYLAND_DISPLAY");
    // Cleared for both passes, so that only the session type differs between them.
    qunsetenv("WAYLAND_DISPLAY");
    for (const char* type : { "x11", "wayland" }) {
        SCOPED_TRACE(type);
        qputenv("XDG_SESSION_TYPE", type);
        // Built after the variable is set, as the note is already looked up right after
        // construction.
        CPPHotKey page;
        auto* note = page.findChild<QLabel*>(QStringLiteral("waylandNote"));
        if (QByteArray(type) == "x11") {
            EXPECT_EQ(note, nullptr);
            continue;
        }
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text(),
            QStringLiteral("Waylandのｾｯｼｮﾝでは、ﾎｯﾄｷｰはXのﾌﾟﾛｸﾞﾗﾑにﾌｫｰｶｽがあるときだけ働きます。"));
        EXPECT_EQ(note->parentWidget(), &page);
    }
    qputenv("XDG_SESSION_TYPE", saved);
    // qgetenv gives an empty array for an unset variable; in that case it stays unset instead of
    // becoming an empty value.
    if (!display.isEmpty())
        qputenv("WAYLAND_DISPLAY", display);
}
