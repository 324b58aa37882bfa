// SPDX-License-Identifier: GPL-3.0-or-later
#include "CTimeSignal.h"

#include <QCoreApplication>
#include <QPointer>
#include <cstdio>
#include <utility>

#include "CMainFrame.h"
#include "model/Settings.h"
#include "platform/Sound.h"
#include "text/COleDateTime.h"

namespace {
// Compares the clock with the reserve times and the full hour once a second and plays the matching
// sound. SetSignalTimer decides whether the tick runs and counts the reserve entries, so it must
// be called again after either setting changes. The minute last sounded is shared by the whole
// program and keeps the remaining ticks of that minute silent.
std::string s_lastSignal;
QPointer<CTimeSignal> s_instance;
} // namespace

CTimeSignal::CTimeSignal(QObject* parent)
    : QObject(parent)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &CTimeSignal::OnTimer);
}

// The QPointer clears itself when the application deletes the object, so a later call makes a new
// one instead of using a dangling pointer.
CTimeSignal& CTimeSignal::Instance()
{
    // Owned by the application, so it outlives every main frame a test makes.
    if (!s_instance)
        s_instance = new CTimeSignal(QCoreApplication::instance());
    return *s_instance;
}

void CTimeSignal::SetSignalTimer()
{
    if (!Settings::TimeSignal && Settings::ReserveTime.empty()) {
        m_timer.stop();
        return;
    }
    m_timer.start();
    if (!Settings::ReserveTime.empty()) {
        // The last entry needs no separator, hence the added 1: "0800 1230" has 9 characters and
        // gives 10 / 5 = 2.
        m_nReserveCount = static_cast<int>((Settings::ReserveTime.size() + 1) / 5);
        if (CMainFrame* frame = CMainFrame::Instance())
            frame->SetReserveCount(m_nReserveCount);
    }
}

void CTimeSignal::Stop()
{
    m_timer.stop();
}

void CTimeSignal::OnTimer()
{
    const COleDateTime time = COleDateTime::GetCurrentTime();
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d%02d", time.GetHour(), time.GetMinute());
    const std::string now = buffer;
    if (now == s_lastSignal)
        return;
    const auto play = [this, &now](const std::string& file) {
        if (m_player)
            m_player(file);
        else
            PlayWave(file);
        s_lastSignal = now;
    };
    // Entries are read by position only: four characters at every fifth.
    if (!Settings::ReserveTime.empty()) {
        for (int i = 0; i < m_nReserveCount; ++i) {
            const std::size_t start = static_cast<std::size_t>(i) * 5;
            if (start >= Settings::ReserveTime.size())
                break;
            // A reserve time wins over the hourly signal: with "0900" reserved, nine o'clock plays
            // FileName1 only.
            if (Settings::ReserveTime.substr(start, 4) == now) {
                play(Settings::FileName1);
                return;
            }
        }
    }
    // The last two digits are the minute, so "0900" matches and "0930" does not.
    if (Settings::TimeSignal && now.compare(2, 2, "00") == 0)
        play(Settings::FileName0);
}

const std::string& CTimeSignal::LastSignal()
{
    return s_lastSignal;
}

void CTimeSignal::ResetLastSignalForTesting()
{
    s_lastSignal.clear();
}

void CTimeSignal::SetPlayerForTesting(Player player)
{
    m_player = std::move(player);
}
