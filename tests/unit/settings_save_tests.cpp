// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/Settings.h"

namespace {

// Records every write in call order.
class RecordingStore : public CMemorySettingsStore {
public:
    // The call is noted first and then passed to the base class, so the value is really stored and
    // a test can load it back from the same object.
    void WriteInt(const std::string& section, const std::string& key, int value) override
    {
        calls.push_back(section + "/" + key + "=" + std::to_string(value));
        CMemorySettingsStore::WriteInt(section, key, value);
    }
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override
    {
        // Quotes mark a string, so a number written as text would look different from an integer
        // in the list.
        calls.push_back(section + "/" + key + "='" + value + "'");
        CMemorySettingsStore::WriteString(section, key, value);
    }
    std::vector<std::string> calls;
};

// Saving reads the static settings, so each test starts from the defaults and leaves them behind
// for the next one.
class SettingsSave : public ::testing::Test {
protected:
    void SetUp() override { ResetSettings(); }
    void TearDown() override { ResetSettings(); }
};

TEST_F(SettingsSave, WritesInTheOptionsSheetOrder)
{
    Settings::Grid = 0;
    Settings::GridSize = 12;
    Settings::GridSort = 1;
    Settings::MemoGap = 6;
    Settings::SortNew = 1;
    Settings::SortDel = 1;
    Settings::SortCont = 1;
    Settings::SortPos = 1;
    Settings::TaskIcon = 2;
    Settings::TaskBar = 1;
    Settings::IMEMode = 1;
    Settings::DelConf = 1;
    // Saving writes the path as it stands, backslashes included; turning them into slashes happens
    // on loading.
    Settings::LogPath = "C:\\log\\";
    Settings::AllDesktops = 0;
    // Whole strings: GCC 12 warns falsely (-Wrestrict) on one-letter literals here in Release builds.
    Settings::Rest = std::string("r");
    Settings::Today = std::string("t");
    Settings::Pass = std::string("p");
    Settings::TimeStump = "%H";
    Settings::Calendar = "%d";
    // Flags 1 to 4 and keys 65 to 68 give each slot its own pair, so swapped slots or a swapped
    // flag and key would show.
    for (int i = 0; i < 4; ++i) {
        Settings::HotKeyFlag[i] = i + 1;
        Settings::HotKeyVKey[i] = 65 + i;
    }
    Settings::TimeSignal = 1;
    Settings::ReserveTime = "0900";
    Settings::FileName0 = "a.wav";
    Settings::FileName1 = "b.wav";
    Settings::FileName2 = "c.wav";

    RecordingStore store;
    SaveSettings(store);
    const std::vector<std::string> expected = {
        "Common/Grid=0",
        "Common/GridSize=12",
        "Common/GridSort=1",
        "Common/MemoGap=6",
        "Common/SortNew=1",
        "Common/SortDel=1",
        "Common/SortCont=1",
        "Common/SortPos=1",
        "Common/TaskIcon=2",
        "Common/TaskBar=1",
        "Common/IMEMode=1",
        "Common/DelConf=1",
        "Common/LogPath='C:\\log\\'",
        "Common/AllDesktops=0",
        "Format/Rest='r'",
        "Format/Today='t'",
        "Format/Pass='p'",
        "Format/TimeStump='%H'",
        "Format/Calendar='%d'",
        "HotKey/Flag0=1",
        "HotKey/VKey0=65",
        "HotKey/Flag1=2",
        "HotKey/VKey1=66",
        "HotKey/Flag2=3",
        "HotKey/VKey2=67",
        "HotKey/Flag3=4",
        "HotKey/VKey3=68",
        "Alarm/TimeSignal=1",
        "Alarm/ReserveTime='0900'",
        "Alarm/FileName0='a.wav'",
        "Alarm/FileName1='b.wav'",
        "Alarm/FileName2='c.wav'",
    };
    // Comparing whole vectors checks order and number together: 24 settings and 8 hot key values
    // make 32 writes, and a repeated or additional one fails.
    EXPECT_EQ(store.calls, expected);
}

TEST_F(SettingsSave, SortPosIsWrittenAsZeroOrOne)
{
    // The setting can hold such a number because loading keeps what was stored; saving turns this
    // 7 into 1.
    Settings::SortPos = 7;
    CMemorySettingsStore store;
    SaveSettings(store);
    int stored = -1;
    ASSERT_TRUE(store.ReadInt("Common", "SortPos", stored));
    EXPECT_EQ(stored, 1);
}

TEST_F(SettingsSave, SavedValuesReadBackUnchanged)
{
    // Zero differs from the defaults 4 and 1 here, so a loader that took 0 for a missing value
    // would fail.
    Settings::MemoGap = 0;
    Settings::Grid = 0;
    Settings::GridSize = 15;
    Settings::TaskIcon = 3;
    Settings::LogPath = "/home/u/caf\xc3\xa9/";
    Settings::Today = "\x8d\xa1\x93\xfa";
    Settings::Calendar = "%Y";
    Settings::FileName2 = "/usr/share/sounds/x.wav";
    Settings::HotKeyFlag[1] = 6;
    Settings::HotKeyVKey[1] = 0x70;
    CMemorySettingsStore store;
    SaveSettings(store);

    // Without the reset the settings would still hold the saved values and the comparisons would
    // prove nothing. The hot keys need their own loader afterwards.
    ResetSettings();
    LoadSettings(store);
    LoadHotKeys(store);
    EXPECT_EQ(Settings::MemoGap, 0);
    EXPECT_EQ(Settings::Grid, 0);
    EXPECT_EQ(Settings::GridSize, 15);
    EXPECT_EQ(Settings::TaskIcon, 3);
    EXPECT_EQ(Settings::LogPath, "/home/u/caf\xc3\xa9/");
    EXPECT_EQ(Settings::Today, "\x8d\xa1\x93\xfa");
    EXPECT_EQ(Settings::Calendar, "%Y");
    EXPECT_EQ(Settings::FileName2, "/usr/share/sounds/x.wav");
    EXPECT_EQ(Settings::TimeStump, "%y/%m/%d %a %H:%M");
    EXPECT_EQ(Settings::HotKeyFlag[1], 6);
    EXPECT_EQ(Settings::HotKeyVKey[1], 0x70);
}

TEST(NormalizeLogPath, TrimsAndEndsWithOneSlash)
{
    // Blank input stays empty, since adding a slash would turn it into the root folder. Otherwise
    // trailing white space goes first and the slash follows: "logs/   " loses its spaces and,
    // already ending in a slash, gets no second one.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        { "", "" },
        { "   \t ", "" },
        { "/home/u/log", "/home/u/log/" },
        { "/home/u/log/", "/home/u/log/" },
        { "/home/u/log  \t\r\n", "/home/u/log/" },
        { "logs/   ", "logs/" },
        { "/", "/" },
        // The older stored form: a backslash separates folders.
        { "/home/u/log\\", "/home/u/log/" },
        { "logs\\old", "logs/old/" },
        // UTF-8 names pass byte for byte.
        { "/home/caf\xc3\xa9", "/home/caf\xc3\xa9/" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeLogPath(c.in), c.out) << '"' << c.in << '"';
}

TEST(WindowRect, LoadsAndSavesLeftTopWidthHeight)
{
    CMemorySettingsStore store;
    EXPECT_TRUE(LoadWindowRect(store, "EditWindow").IsEmpty());

    RecordingStore recording;
    // Position and size are stored, not the right and bottom edges: 600 - 100 gives a width of 500
    // and 468 - 50 a height of 418. Loading adds them up again.
    SaveWindowRect(recording, "EditWindow", WindowRect { 100, 50, 600, 468 });
    const std::vector<std::string> expected = {
        "EditWindow/Left=100",
        "EditWindow/Top=50",
        "EditWindow/Width=500",
        "EditWindow/Height=418",
    };
    EXPECT_EQ(recording.calls, expected);

    const WindowRect rect = LoadWindowRect(recording, "EditWindow");
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.top, 50);
    EXPECT_EQ(rect.right, 600);
    EXPECT_EQ(rect.bottom, 468);
    EXPECT_FALSE(rect.IsEmpty());
    EXPECT_TRUE(LoadWindowRect(recording, "OtherWindow").IsEmpty());
}

TEST(WindowRect, BadStoredValuesDoNotOverflow)
{
    CMemorySettingsStore store;
    // 2147483000 + 5000 is above the largest int, 2147483647, so the right edge stops there
    // instead of wrapping to a negative number.
    store.WriteInt("EditWindow", "Left", 2147483000);
    store.WriteInt("EditWindow", "Width", 5000);
    // A string where a number belongs reads as 0, so the bottom edge is 0 + 300.
    store.WriteString("EditWindow", "Top", "abc");
    store.WriteInt("EditWindow", "Height", 300);
    const WindowRect rect = LoadWindowRect(store, "EditWindow");
    EXPECT_EQ(rect.left, 2147483000);
    EXPECT_EQ(rect.right, 2147483647);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.bottom, 300);
}

} // namespace
