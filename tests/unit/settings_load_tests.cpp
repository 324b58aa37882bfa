// SPDX-License-Identifier: GPL-3.0-or-later
#include <climits>

#include <gtest/gtest.h>

#include "model/Settings.h"

namespace {

// CP932 bytes of "あと@日", "@日経過" and "当日".
const std::string kRest = "\x82\xa0\x82\xc6\x40\x93\xfa";
const std::string kPass = "\x40\x93\xfa\x8c\x6f\x89\xdf";
const std::string kToday = "\x93\x96\x93\xfa";

// Settings are static and outlive a test, so they are reset at both ends. The store is a member
// and starts empty, since a new fixture object is built for each test.
class SettingsLoad : public ::testing::Test {
protected:
    void SetUp() override { ResetSettings(); }
    void TearDown() override { ResetSettings(); }
    CMemorySettingsStore store;
};

// Gives the 14 integer and 10 string settings values that match none of the defaults, so a later
// check for a default passes just when the code under test has set it. Hot keys are left out and
// have to be changed separately.
void Scramble()
{
    Settings::DelConf = Settings::MemoGap = Settings::IMEMode = Settings::TaskBar = Settings::TaskIcon
        = Settings::SortCont = Settings::SortNew = Settings::SortDel = Settings::SortPos = 77;
    Settings::Grid = Settings::GridSize = Settings::GridSort = Settings::TimeSignal = Settings::AllDesktops
        = 77;
    for (std::string* s : { &Settings::LogPath, &Settings::FileName0, &Settings::FileName1,
             &Settings::FileName2, &Settings::ReserveTime, &Settings::Rest, &Settings::Pass, &Settings::Today,
             &Settings::TimeStump, &Settings::Calendar })
        *s = "junk";
}

// Shared by the tests for an empty store and for ResetSettings, so the two ways to the defaults
// cannot drift apart unnoticed.
void ExpectFreshValues()
{
    EXPECT_EQ(Settings::DelConf, 0);
    EXPECT_EQ(Settings::MemoGap, 4);
    EXPECT_EQ(Settings::IMEMode, 0);
    EXPECT_EQ(Settings::TaskBar, 0);
    EXPECT_EQ(Settings::TaskIcon, 0);
    EXPECT_EQ(Settings::SortCont, 0);
    EXPECT_EQ(Settings::SortNew, 0);
    EXPECT_EQ(Settings::SortDel, 0);
    EXPECT_EQ(Settings::SortPos, 0);
    EXPECT_EQ(Settings::LogPath, "");
    EXPECT_EQ(Settings::Grid, 1);
    EXPECT_EQ(Settings::GridSize, 8);
    EXPECT_EQ(Settings::GridSort, 0);
    EXPECT_EQ(Settings::AllDesktops, 1);
    EXPECT_EQ(Settings::FileName0, "");
    EXPECT_EQ(Settings::FileName1, "");
    EXPECT_EQ(Settings::FileName2, "");
    EXPECT_EQ(Settings::TimeSignal, 0);
    EXPECT_EQ(Settings::ReserveTime, "");
    EXPECT_EQ(Settings::Rest, kRest);
    EXPECT_EQ(Settings::Pass, kPass);
    EXPECT_EQ(Settings::Today, kToday);
    EXPECT_EQ(Settings::TimeStump, "%y/%m/%d %a %H:%M");
    EXPECT_EQ(Settings::Calendar, "%#m/%#d");
}

TEST_F(SettingsLoad, FreshStoreYieldsDefaults)
{
    Scramble();
    LoadSettings(store);
    ExpectFreshValues();
    EXPECT_TRUE(store.m_values.empty()) << "reading must not write";
}

TEST_F(SettingsLoad, ResetRestoresFreshValuesAndHotKeys)
{
    Scramble();
    Settings::HotKeyFlag[2] = 3;
    Settings::HotKeyVKey[3] = 65;
    ResetSettings();
    ExpectFreshValues();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Settings::HotKeyFlag[i], 0);
        EXPECT_EQ(Settings::HotKeyVKey[i], 0);
    }
}

TEST_F(SettingsLoad, StoredValuesAreRead)
{
    // These values differ from the defaults 4, 1 and 0, so a load that ignored the store would
    // fail.
    store.WriteInt("Common", "MemoGap", 9);
    store.WriteInt("Common", "Grid", 0);
    store.WriteInt("Common", "TaskIcon", 3);
    // An older stored form with backslashes is read with "/".
    store.WriteString("Common", "LogPath", "/srv\\log\\");
    store.WriteString("Alarm", "ReserveTime", "0930,1200");
    store.WriteString("Format", "Rest", "@");
    store.WriteString("Format", "TimeStump", "%H");
    store.WriteString("Format", "Calendar", "%d");
    LoadSettings(store);
    EXPECT_EQ(Settings::MemoGap, 9);
    EXPECT_EQ(Settings::Grid, 0);
    EXPECT_EQ(Settings::TaskIcon, 3);
    EXPECT_EQ(Settings::LogPath, "/srv/log/");
    EXPECT_EQ(Settings::ReserveTime, "0930,1200");
    EXPECT_EQ(Settings::Rest, "@");
    EXPECT_EQ(Settings::TimeStump, "%H");
    EXPECT_EQ(Settings::Calendar, "%d");
}

TEST_F(SettingsLoad, EmptyFormatsFallBackOnlyForTimeStampAndCalendar)
{
    // TimeStump and Calendar treat a stored empty string like a missing key and take the default.
    // Rest and Today keep it, while Pass, which has no stored value here, gets its default.
    store.WriteString("Format", "TimeStump", "");
    store.WriteString("Format", "Calendar", "");
    store.WriteString("Format", "Rest", "");
    store.WriteString("Format", "Today", "");
    LoadSettings(store);
    EXPECT_EQ(Settings::TimeStump, "%y/%m/%d %a %H:%M");
    EXPECT_EQ(Settings::Calendar, "%#m/%#d");
    // A day-count text the user emptied stays empty.
    EXPECT_EQ(Settings::Rest, "");
    EXPECT_EQ(Settings::Today, "");
    EXPECT_EQ(Settings::Pass, kPass);
}

TEST_F(SettingsLoad, ValueOfWrongTypeReadsAsDefault)
{
    // Nothing is converted between types: the string "12" would be a valid grid size, yet GridSize
    // becomes 8, and a number stored for a text setting gives that setting's default.
    store.WriteString("Common", "GridSize", "12");
    store.WriteString("Common", "MemoGap", "2");
    store.WriteInt("Common", "LogPath", 5);
    store.WriteInt("Format", "Rest", 1);
    store.WriteInt("Format", "TimeStump", 1);
    LoadSettings(store);
    EXPECT_EQ(Settings::GridSize, 8);
    EXPECT_EQ(Settings::MemoGap, 4);
    EXPECT_EQ(Settings::LogPath, "");
    EXPECT_EQ(Settings::Rest, kRest);
    EXPECT_EQ(Settings::TimeStump, "%y/%m/%d %a %H:%M");
}

TEST_F(SettingsLoad, GridSizeIsClampedIntoItsRange)
{
    // Covers both limits, their neighbours and the extremes of int: 4 becomes 5 and 16 becomes 15,
    // while 5, 11 and 15 pass unchanged.
    const struct {
        int stored, read;
    } cases[] = {
        { INT_MIN, 5 },
        { -3, 5 },
        { 0, 5 },
        { 4, 5 },
        { 5, 5 },
        { 11, 11 },
        { 15, 15 },
        { 16, 15 },
        { INT_MAX, 15 },
    };
    for (const auto& c : cases) {
        store.WriteInt("Common", "GridSize", c.stored);
        LoadSettings(store);
        EXPECT_EQ(Settings::GridSize, c.read) << "stored " << c.stored;
    }
}

TEST_F(SettingsLoad, OtherIntegersOutsideTheirRangeStayAsStored)
{
    // The settings table gives MemoGap a maximum of 10, but loading does not enforce it, so 99
    // stays. Code that uses the setting cannot count on that range.
    store.WriteInt("Common", "MemoGap", 99);
    store.WriteInt("Common", "TaskIcon", 7);
    store.WriteInt("Common", "SortPos", 5);
    store.WriteInt("Alarm", "TimeSignal", -1);
    LoadSettings(store);
    EXPECT_EQ(Settings::MemoGap, 99);
    EXPECT_EQ(Settings::TaskIcon, 7);
    EXPECT_EQ(Settings::SortPos, 5);
    EXPECT_EQ(Settings::TimeSignal, -1);
}

TEST_F(SettingsLoad, HotKeysAreReadOnlyByTheirOwnLoader)
{
    store.WriteInt("HotKey", "Flag0", 2);
    store.WriteInt("HotKey", "VKey0", 'N');
    store.WriteInt("HotKey", "Flag3", 6);
    store.WriteString("HotKey", "VKey3", "x");
    LoadSettings(store);
    // A flag of 2 is stored, but LoadSettings does not read the hot keys, so the value from the
    // reset remains.
    EXPECT_EQ(Settings::HotKeyFlag[0], 0);

    // Starting from 9 shows that the loader writes 0 for a value of the wrong type rather than
    // leaving the old one.
    Settings::HotKeyVKey[3] = 9;
    LoadHotKeys(store);
    EXPECT_EQ(Settings::HotKeyFlag[0], 2);
    EXPECT_EQ(Settings::HotKeyVKey[0], 'N');
    EXPECT_EQ(Settings::HotKeyFlag[1], 0);
    EXPECT_EQ(Settings::HotKeyVKey[1], 0);
    EXPECT_EQ(Settings::HotKeyFlag[3], 6);
    EXPECT_EQ(Settings::HotKeyVKey[3], 0) << "a string value reads as 0";
}

TEST_F(SettingsLoad, TableDeclaresEveryKeyOnceWithItsRange)
{
    // A reference is needed: the loop compares row addresses with what FindSetting returns, and a
    // copy of the table would have different ones.
    const auto& table = SettingsTable();
    EXPECT_EQ(table.size(), 24u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        // If two rows had the same section and key, FindSetting would return one address for both,
        // and one of the rows would fail here.
        EXPECT_EQ(FindSetting(table[i].section, table[i].key), &table[i]) << table[i].key;
        // Exactly one of the two variable pointers is set, and isString tells which.
        EXPECT_EQ(table[i].isString, table[i].stringVar != nullptr) << table[i].key;
        EXPECT_EQ(!table[i].isString, table[i].intVar != nullptr) << table[i].key;
    }
    const SettingDef* gridSize = FindSetting("Common", "GridSize");
    ASSERT_NE(gridSize, nullptr);
    EXPECT_EQ(gridSize->intVar, &Settings::GridSize);
    EXPECT_EQ(gridSize->minValue, 5);
    EXPECT_EQ(gridSize->maxValue, 15);
    const SettingDef* memoGap = FindSetting("Common", "MemoGap");
    ASSERT_NE(memoGap, nullptr);
    EXPECT_EQ(memoGap->maxValue, 10);
    // Section and key must both match, so a known key under another section is not found. Hot keys
    // have no rows because their own loader reads them.
    EXPECT_EQ(FindSetting("Format", "GridSize"), nullptr);
    EXPECT_EQ(FindSetting("HotKey", "Flag0"), nullptr);
}

TEST_F(SettingsLoad, MacroTextsComeFromTheFormatSettings)
{
    // Three different texts, so that a mix-up between the fields would show.
    store.WriteString("Format", "Rest", "R@");
    store.WriteString("Format", "Today", "T");
    store.WriteString("Format", "Pass", "P@");
    LoadSettings(store);
    const MacroTexts texts = CurrentMacroTexts();
    EXPECT_EQ(texts.rest, "R@");
    EXPECT_EQ(texts.today, "T");
    EXPECT_EQ(texts.pass, "P@");
}

} // namespace
