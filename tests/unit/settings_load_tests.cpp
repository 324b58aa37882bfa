#include <climits>

#include <gtest/gtest.h>

#include "model/Settings.h"

namespace {

// CP932 bytes of "あと@日", "@日経過" and "当日".
const std::string kRest = "\x82\xa0\x82\xc6\x40\x93\xfa";
const std::string kPass = "\x40\x93\xfa\x8c\x6f\x89\xdf";
const std::string kToday = "\x93\x96\x93\xfa";

class SettingsLoad : public ::testing::Test {
protected:
    void SetUp() override { ResetSettings(); }
    void TearDown() override { ResetSettings(); }
    CMemorySettingsStore store;
};

void Scramble()
{
    DelConf = MemoGap = IMEMode = TaskBar = TaskIcon = SortCont = SortNew = SortDel = SortPos = 77;
    Grid = GridSize = GridSort = TimeSignal = AllDesktops = 77;
    for (std::string* s : { &LogPath, &FileName0, &FileName1, &FileName2, &ReserveTime, &Rest, &Pass, &Today,
             &TimeStump, &Calendar })
        *s = "junk";
}

void ExpectFreshValues()
{
    EXPECT_EQ(DelConf, 0);
    EXPECT_EQ(MemoGap, 4);
    EXPECT_EQ(IMEMode, 0);
    EXPECT_EQ(TaskBar, 0);
    EXPECT_EQ(TaskIcon, 0);
    EXPECT_EQ(SortCont, 0);
    EXPECT_EQ(SortNew, 0);
    EXPECT_EQ(SortDel, 0);
    EXPECT_EQ(SortPos, 0);
    EXPECT_EQ(LogPath, "");
    EXPECT_EQ(Grid, 1);
    EXPECT_EQ(GridSize, 8);
    EXPECT_EQ(GridSort, 0);
    EXPECT_EQ(AllDesktops, 1);
    EXPECT_EQ(FileName0, "");
    EXPECT_EQ(FileName1, "");
    EXPECT_EQ(FileName2, "");
    EXPECT_EQ(TimeSignal, 0);
    EXPECT_EQ(ReserveTime, "");
    EXPECT_EQ(Rest, kRest);
    EXPECT_EQ(Pass, kPass);
    EXPECT_EQ(Today, kToday);
    EXPECT_EQ(TimeStump, "%y/%m/%d %a %H:%M");
    EXPECT_EQ(Calendar, "%#m/%#d");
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
    g_nHotKeyFlag[2] = 3;
    g_nHotKeyVKey[3] = 65;
    ResetSettings();
    ExpectFreshValues();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g_nHotKeyFlag[i], 0);
        EXPECT_EQ(g_nHotKeyVKey[i], 0);
    }
}

TEST_F(SettingsLoad, StoredValuesAreRead)
{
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
    EXPECT_EQ(MemoGap, 9);
    EXPECT_EQ(Grid, 0);
    EXPECT_EQ(TaskIcon, 3);
    EXPECT_EQ(LogPath, "/srv/log/");
    EXPECT_EQ(ReserveTime, "0930,1200");
    EXPECT_EQ(Rest, "@");
    EXPECT_EQ(TimeStump, "%H");
    EXPECT_EQ(Calendar, "%d");
}

TEST_F(SettingsLoad, EmptyFormatsFallBackOnlyForTimeStampAndCalendar)
{
    store.WriteString("Format", "TimeStump", "");
    store.WriteString("Format", "Calendar", "");
    store.WriteString("Format", "Rest", "");
    store.WriteString("Format", "Today", "");
    LoadSettings(store);
    EXPECT_EQ(TimeStump, "%y/%m/%d %a %H:%M");
    EXPECT_EQ(Calendar, "%#m/%#d");
    // A day-count text the user emptied stays empty.
    EXPECT_EQ(Rest, "");
    EXPECT_EQ(Today, "");
    EXPECT_EQ(Pass, kPass);
}

TEST_F(SettingsLoad, ValueOfWrongTypeReadsAsDefault)
{
    store.WriteString("Common", "GridSize", "12");
    store.WriteString("Common", "MemoGap", "2");
    store.WriteInt("Common", "LogPath", 5);
    store.WriteInt("Format", "Rest", 1);
    store.WriteInt("Format", "TimeStump", 1);
    LoadSettings(store);
    EXPECT_EQ(GridSize, 8);
    EXPECT_EQ(MemoGap, 4);
    EXPECT_EQ(LogPath, "");
    EXPECT_EQ(Rest, kRest);
    EXPECT_EQ(TimeStump, "%y/%m/%d %a %H:%M");
}

TEST_F(SettingsLoad, GridSizeIsClampedIntoItsRange)
{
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
        EXPECT_EQ(GridSize, c.read) << "stored " << c.stored;
    }
}

TEST_F(SettingsLoad, OtherIntegersOutsideTheirRangeStayAsStored)
{
    store.WriteInt("Common", "MemoGap", 99);
    store.WriteInt("Common", "TaskIcon", 7);
    store.WriteInt("Common", "SortPos", 5);
    store.WriteInt("Alarm", "TimeSignal", -1);
    LoadSettings(store);
    EXPECT_EQ(MemoGap, 99);
    EXPECT_EQ(TaskIcon, 7);
    EXPECT_EQ(SortPos, 5);
    EXPECT_EQ(TimeSignal, -1);
}

TEST_F(SettingsLoad, HotKeysAreReadOnlyByTheirOwnLoader)
{
    store.WriteInt("HotKey", "Flag0", 2);
    store.WriteInt("HotKey", "VKey0", 'N');
    store.WriteInt("HotKey", "Flag3", 6);
    store.WriteString("HotKey", "VKey3", "x");
    LoadSettings(store);
    EXPECT_EQ(g_nHotKeyFlag[0], 0);

    g_nHotKeyVKey[3] = 9;
    LoadHotKeys(store);
    EXPECT_EQ(g_nHotKeyFlag[0], 2);
    EXPECT_EQ(g_nHotKeyVKey[0], 'N');
    EXPECT_EQ(g_nHotKeyFlag[1], 0);
    EXPECT_EQ(g_nHotKeyVKey[1], 0);
    EXPECT_EQ(g_nHotKeyFlag[3], 6);
    EXPECT_EQ(g_nHotKeyVKey[3], 0) << "a string value reads as 0";
}

TEST_F(SettingsLoad, TableDeclaresEveryKeyOnceWithItsRange)
{
    const auto& table = SettingsTable();
    EXPECT_EQ(table.size(), 24u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(FindSetting(table[i].section, table[i].key), &table[i]) << table[i].key;
        EXPECT_EQ(table[i].isString, table[i].stringVar != nullptr) << table[i].key;
        EXPECT_EQ(!table[i].isString, table[i].intVar != nullptr) << table[i].key;
    }
    const SettingDef* gridSize = FindSetting("Common", "GridSize");
    ASSERT_NE(gridSize, nullptr);
    EXPECT_EQ(gridSize->intVar, &GridSize);
    EXPECT_EQ(gridSize->minValue, 5);
    EXPECT_EQ(gridSize->maxValue, 15);
    const SettingDef* memoGap = FindSetting("Common", "MemoGap");
    ASSERT_NE(memoGap, nullptr);
    EXPECT_EQ(memoGap->maxValue, 10);
    EXPECT_EQ(FindSetting("Format", "GridSize"), nullptr);
    EXPECT_EQ(FindSetting("HotKey", "Flag0"), nullptr);
}

TEST_F(SettingsLoad, MacroTextsComeFromTheFormatSettings)
{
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
