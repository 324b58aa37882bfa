// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "doc/ProgramState.h"
#include "main/CTimeSignal.h"
#include "model/Settings.h"
#include "text/COleDateTime.h"

namespace {

// Checks when the time signal sounds and which file it plays, with no real clock or sound output.
// A test writes Settings, calls SetSignalTimer so that the signal takes them up, and then drives
// OnTimer by hand through TickAt, which first fixes the time of day. The player hook collects the
// file names in m_played. Settings, the clock and the last signal are static and outlive a test,
// so SetUp starts from a reset state and TearDown takes the fake clock out again.
class TimeSignalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        // Two different names let m_played show whether the hourly signal or a reserve time
        // sounded.
        Settings::FileName0 = "hour.wav";
        Settings::FileName1 = "reserve.wav";
        CTimeSignal::ResetLastSignalForTesting();
        m_signal.SetPlayerForTesting([this](const std::string& file) { m_played.push_back(file); });
    }
    void TearDown() override { COleDateTime::SetClockForTesting({}); }

    // Ticks once at the given time of day.
    void TickAt(int hour, int minute, int second = 0)
    {
        // The time is captured by value because the clock stays installed after this function
        // returns, until the next TickAt or TearDown.
        COleDateTime::SetClockForTesting(
            [hour, minute, second] { return COleDateTime(2024, 3, 5, hour, minute, second); });
        m_signal.OnTimer();
    }

    CTimeSignal m_signal;
    std::vector<std::string> m_played;
};

} // namespace

TEST_F(TimeSignalTest, ReserveEntriesAreCountedByPosition)
{
    struct Case {
        const char* reserve;
        int count;
    };
    // The counts agree with (length + 1) / 5, four digits and a separator per entry: "0900,1230"
    // has 9 characters and gives 2, "0900,123" has 8 and gives 1, "900" has 3 and gives 0.
    const Case cases[] = { { "0900,1230", 2 }, { "0900,1230,", 2 }, { "900", 0 }, { "0900", 1 },
        { "0900,123", 1 }, { "0900 1230 1745", 3 } };
    for (const Case& c : cases) {
        Settings::ReserveTime = c.reserve;
        m_signal.SetSignalTimer();
        EXPECT_EQ(m_signal.ReserveCount(), c.count) << c.reserve;
        // Even "900", which yields no entry, keeps the timer running: a text that is not empty is
        // enough.
        EXPECT_TRUE(m_signal.IsRunning()) << c.reserve;
    }
}

TEST_F(TimeSignalTest, TimerRunsOnlyWhileASignalIsConfigured)
{
    m_signal.SetSignalTimer();
    EXPECT_FALSE(m_signal.IsRunning());
    Settings::TimeSignal = 1;
    m_signal.SetSignalTimer();
    EXPECT_TRUE(m_signal.IsRunning());
    Settings::TimeSignal = 0;
    m_signal.SetSignalTimer();
    EXPECT_FALSE(m_signal.IsRunning());
    Settings::ReserveTime = "0900";
    m_signal.SetSignalTimer();
    EXPECT_TRUE(m_signal.IsRunning());
    Settings::ReserveTime.clear();
    m_signal.SetSignalTimer();
    EXPECT_FALSE(m_signal.IsRunning());
    EXPECT_EQ(m_signal.ReserveCount(), 1); // kept while nothing reads it
}

TEST_F(TimeSignalTest, ReserveTimesMatchOnlyFourCharactersAtEveryFifth)
{
    struct Case {
        const char* reserve;
        int hour, minute;
        bool plays;
    };
    // Entries start at offsets 0, 5, 10 and are compared as four digits, whatever the separator
    // is. In "0900,,1230" the extra comma makes the second entry ",123", so 12:30 stays silent.
    const Case cases[] = {
        { "0900,1230", 12, 30, true },
        { "0900 1230", 12, 30, true },
        { "0900,1230", 9, 0, true },
        { "09:00", 9, 0, false },
        { "900", 9, 0, false },
        { "0900,,1230", 12, 30, false },
        { "0900,1230", 12, 31, false },
    };
    for (const Case& c : cases) {
        Settings::ReserveTime = c.reserve;
        m_signal.SetSignalTimer();
        // Some cases share a time of day, and a minute that has already sounded would keep the
        // next case quiet.
        CTimeSignal::ResetLastSignalForTesting();
        m_played.clear();
        TickAt(c.hour, c.minute, 30);
        EXPECT_EQ(
            m_played, c.plays ? std::vector<std::string> { "reserve.wav" } : std::vector<std::string> {})
            << c.reserve << " at " << c.hour << ":" << c.minute;
    }
}

TEST_F(TimeSignalTest, HourlySignalSoundsOnceAMinuteAndReserveTimesComeFirst)
{
    Settings::TimeSignal = 1;
    m_signal.SetSignalTimer();
    // Sixty ticks within 12:00 give one sound; 12:01 and 12:59:59 add none.
    for (int s = 0; s < 60; ++s)
        TickAt(12, 0, s);
    TickAt(12, 1);
    TickAt(12, 59, 59);
    EXPECT_EQ(m_played, std::vector<std::string> { "hour.wav" });
    EXPECT_EQ(CTimeSignal::LastSignal(), "1200");
    TickAt(13, 0);
    EXPECT_EQ(m_played, (std::vector<std::string> { "hour.wav", "hour.wav" }));

    m_played.clear();
    Settings::ReserveTime = "1400";
    m_signal.SetSignalTimer();
    // 14:00 is both a full hour and a reserve time, yet only the reserve file plays.
    TickAt(14, 0, 0);
    TickAt(14, 0, 1);
    EXPECT_EQ(m_played, std::vector<std::string> { "reserve.wav" });

    // The minute of the last sound stays taken even across a change of the settings.
    m_played.clear();
    // The hourly signal is still on, so without the remembered minute the tick at 14:00:02 would
    // play hour.wav.
    Settings::ReserveTime.clear();
    m_signal.SetSignalTimer();
    TickAt(14, 0, 2);
    EXPECT_TRUE(m_played.empty());
}
