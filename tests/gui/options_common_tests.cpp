// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/CPPCommon.h"
#include "options_fixture.h"

namespace {

// Drives the common page through its numbered controls and checks what reaches the page's members.
// Settings are set before a page is built, since the page takes its first values from them. The
// grid boxes and the tray list change their members at once, while the number fields 1032 and 1042
// are checked in SaveData, which shows a message and returns false for a bad number. The boxes
// 1039 and 1044 decide whether those two fields are enabled, and a disabled one is left out of the
// check.
class CommonPageTest : public OptionsTest { };

TEST_F(CommonPageTest, ShowsTheCurrentSettings)
{
    Settings::SortNew = 1;
    Settings::SortDel = 0;
    Settings::SortPos = 5; // any non-zero value is on
    Settings::SortCont = 1;
    Settings::GridSort = 0;
    Settings::MemoGap = 7;
    Settings::TaskIcon = 2;
    Settings::TaskBar = 1;
    Settings::AllDesktops = 0;
    Settings::Grid = 1;
    Settings::GridSize = 12;
    Settings::IMEMode = 1;
    Settings::DelConf = 0;
    // Stored in the file system's encoding; the field further down must show it decoded, with the
    // accent and the Japanese letters intact.
    Settings::LogPath = QFile::encodeName(QStringLiteral("/home/ユーザ/café/")).toStdString();
    CPPCommon page;
    page.show();

    EXPECT_TRUE(Ctl<QCheckBox>(&page, 1034)->isChecked());
    EXPECT_FALSE(Ctl<QCheckBox>(&page, 1035)->isChecked());
    EXPECT_TRUE(Ctl<QCheckBox>(&page, 1036)->isChecked());
    // The page turns the stored 5 into a plain 1.
    EXPECT_EQ(page.m_bSortPos, 1);
    EXPECT_TRUE(Ctl<QCheckBox>(&page, 1037)->isChecked());
    EXPECT_FALSE(Ctl<QCheckBox>(&page, 1044)->isChecked());
    EXPECT_EQ(Ctl<QLineEdit>(&page, 1032)->text(), "7");
    EXPECT_EQ(Ctl<QComboBox>(&page, 1022)->currentIndex(), 2);
    EXPECT_EQ(Ctl<QComboBox>(&page, 1022)->currentText(), "全ﾒﾓの表示／非表示");
    EXPECT_TRUE(Ctl<QCheckBox>(&page, 1038)->isChecked());
    EXPECT_FALSE(Ctl<QCheckBox>(&page, 1090)->isChecked());
    EXPECT_EQ(Ctl<QCheckBox>(&page, 1090)->text(), "全ての仮想ﾃﾞｽｸﾄｯﾌﾟに表示する");
    // Turns the box on from the stored 0. As SaveData runs in the middle of the checks, those
    // after it also show that saving leaves the other controls as they were.
    Click(&page, 1090);
    EXPECT_TRUE(page.SaveData());
    EXPECT_EQ(page.m_bAllDesktops, 1);
    EXPECT_TRUE(Ctl<QCheckBox>(&page, 1039)->isChecked());
    EXPECT_EQ(Ctl<QLineEdit>(&page, 1042)->text(), "12");
    EXPECT_TRUE(Ctl<QCheckBox>(&page, 1040)->isChecked());
    EXPECT_FALSE(Ctl<QCheckBox>(&page, 1041)->isChecked());
    EXPECT_EQ(Ctl<QLineEdit>(&page, 1064)->text(), QStringLiteral("/home/ユーザ/café/"));
    EXPECT_EQ(Ctl<QLineEdit>(&page, 1064)->maxLength(), 255);
}

// The gap can be edited while 1044 is off, the grid spacing while 1039 or 1044 is on. The clicks
// go through neither box, 1044 alone, 1039 alone, and neither again.
TEST_F(CommonPageTest, TheGridBoxesDecideWhichSpacingCanBeEdited)
{
    Settings::Grid = 0;
    Settings::GridSort = 0;
    CPPCommon page;
    page.show();
    QWidget* gap = Ctl<QWidget>(&page, 1033);
    QWidget* spacing = Ctl<QWidget>(&page, 1043);
    EXPECT_TRUE(gap->isEnabled());
    EXPECT_FALSE(spacing->isEnabled());

    Click(&page, 1044); // align to the grid: the grid spacing replaces the gap
    EXPECT_FALSE(gap->isEnabled());
    EXPECT_FALSE(Ctl<QLineEdit>(&page, 1032)->isEnabled());
    EXPECT_TRUE(spacing->isEnabled());
    EXPECT_EQ(page.m_bGridSort, 1);

    Click(&page, 1039);
    // 1039 went on first, so with 1044 off again the grid itself still keeps the spacing enabled.
    Click(&page, 1044);
    EXPECT_TRUE(gap->isEnabled());
    EXPECT_TRUE(spacing->isEnabled());

    Click(&page, 1039); // both off
    EXPECT_TRUE(gap->isEnabled());
    EXPECT_FALSE(spacing->isEnabled());
    EXPECT_EQ(page.m_bGrid, 0);
}

TEST_F(CommonPageTest, TheTrayIconChoiceIsTakenAtOnce)
{
    CPPCommon page;
    page.show();
    QComboBox* list = Ctl<QComboBox>(&page, 1022);
    // The number of items comes first because itemText gives just an empty text for an index out
    // of range.
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->itemText(0), "新規作成 - 編集");
    EXPECT_EQ(list->itemText(1), "ｸﾘｯﾌﾟﾎﾞｰﾄﾞから作成");
    EXPECT_EQ(list->itemText(3), "全ﾒﾓのｱｸﾃｨﾌﾞ化");
    list->setFocus();
    // The list starts at the stored 0, so one key press leads to 1. A key is used because it
    // counts as the user's choice, unlike an index set by code.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(page.m_nTaskIcon, 1);
    EXPECT_EQ(Settings::TaskIcon, 0); // the setting waits for OK
}

// One text typed into the number field edit, with the message that SaveData must then show.
struct FieldCase {
    int edit;
    const char* text;
    const char* message; // nullptr: accepted
};

TEST_F(CommonPageTest, RefusesAGapOrSpacingOutsideItsRange)
{
    // Each range is tried at both ends and one step beyond: 0 and 10 pass where -1 and 11 fail, 5
    // and 15 where 4 and 16 fail. Text that is no whole number, the empty text included, gets a
    // message of its own.
    const FieldCase cases[] = {
        { 1032, "11", "0 から 10 迄の整数を入力してください。" },
        { 1032, "-1", "0 から 10 迄の整数を入力してください。" },
        { 1032, "abc", "整数を入力してください。" },
        { 1032, "", "整数を入力してください。" },
        { 1032, "0", nullptr },
        { 1032, "10", nullptr },
        { 1042, "4", "5 から 15 迄の整数を入力してください。" },
        { 1042, "16", "5 から 15 迄の整数を入力してください。" },
        { 1042, "1.5", "整数を入力してください。" },
        { 1042, "5", nullptr },
        { 1042, "15", nullptr },
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.edit) + " " + c.text);
        // A page for each case, because an accepted number stays in the page's members; the next
        // case starts from Settings again.
        CPPCommon page;
        page.show();
        const int gapBefore = page.m_nMemoGap;
        const int spacingBefore = page.m_nGridSize;
        Type(&page, c.edit, QString::fromUtf8(c.text));
        Click(&page, 1041); // a plain check box is taken even when a number is refused
        bool saved = false;
        const QString box = BoxShownBy([&] { saved = page.SaveData(); });
        EXPECT_EQ(page.m_bDelConf, 1);
        if (c.message) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(box, QString::fromUtf8(c.message));
            // A refused number changes neither member, so the field that was not touched is
            // compared as well.
            EXPECT_EQ(page.m_nMemoGap, gapBefore);
            EXPECT_EQ(page.m_nGridSize, spacingBefore);
        } else {
            EXPECT_TRUE(saved);
            EXPECT_EQ(box, QString());
            // Converted in this branch alone, since std::stoi throws for texts such as "abc".
            EXPECT_EQ(c.edit == 1032 ? page.m_nMemoGap : page.m_nGridSize, std::stoi(c.text));
        }
    }
}

// A bad number left in a field that the check boxes then switch off must not block OK.
TEST_F(CommonPageTest, ADisabledFieldIsNotCheckedAndKeepsItsLastValidValue)
{
    // A bad text falls back to the stored value, 7 or 12. A valid one is kept although SaveData
    // has not run: 3 typed over 7 stays 3 when the field is disabled.
    const struct {
        int edit;
        const char* typed;
        int toggle; // the check box that takes the field out of reach
        int kept;
    } cases[] = {
        { 1032, "x5", 1044, 7 },
        { 1032, "11", 1044, 7 },
        { 1032, "3", 1044, 3 },
        { 1042, "x5", 1039, 12 },
        { 1042, "4", 1039, 12 },
        { 1042, "9", 1039, 9 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.edit) + " " + c.typed);
        Settings::MemoGap = 7;
        Settings::GridSize = 12;
        // With 1039 on and 1044 off both fields are enabled, and a single click on the case's box
        // disables the one under test.
        Settings::Grid = 1;
        Settings::GridSort = 0;
        CPPCommon page;
        page.show();
        QLineEdit* edit = Ctl<QLineEdit>(&page, c.edit);
        Type(&page, c.edit, QString::fromUtf8(c.typed));
        // Switching the box must not complain about the bad number either.
        EXPECT_EQ(BoxShownBy([&] { Click(&page, c.toggle); }), QString());
        ASSERT_FALSE(edit->isEnabled());
        // The text itself is put back, so the user does not see a number that is not in use.
        EXPECT_EQ(edit->text(), QString::number(c.kept));

        bool saved = false;
        EXPECT_EQ(BoxShownBy([&] { saved = page.SaveData(); }), QString());
        EXPECT_TRUE(saved);
        EXPECT_EQ(c.edit == 1032 ? page.m_nMemoGap : page.m_nGridSize, c.kept);

        // Back in reach, the field is checked again.
        Click(&page, c.toggle);
        // The second click on the same box undoes the first.
        ASSERT_TRUE(edit->isEnabled());
        Type(&page, c.edit, QStringLiteral("x5"));
        EXPECT_EQ(BoxShownBy([&] { saved = page.SaveData(); }), QStringLiteral("整数を入力してください。"));
        EXPECT_FALSE(saved);
    }
}

} // namespace
