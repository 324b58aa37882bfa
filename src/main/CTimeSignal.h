// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>

// The hourly time signal and the reserve times of the day: a one-second tick that runs only
// while either is configured, and at most one sound a minute.
class CTimeSignal : public QObject {
    Q_OBJECT
public:
    explicit CTimeSignal(QObject* parent = nullptr);

    // The program's one instance; a child of the main frame when there is one.
    static CTimeSignal& Instance();

    // Starts (or restarts) the tick when TimeSignal is on or ReserveTime is not empty,
    // otherwise stops it; counts the reserve entries.
    void SetSignalTimer();
    void Stop();
    void OnTimer();

    bool IsRunning() const { return m_timer.isActive(); }
    int ReserveCount() const { return m_nReserveCount; }

    // The "HHMM" of the minute in which the last signal sounded; kept for the whole run.
    static const std::string& LastSignal();
    static void ResetLastSignalForTesting();
    using Player = std::function<void(const std::string& fileName)>;
    void SetPlayerForTesting(Player player); // empty = PlayWave

private:
    QTimer m_timer;
    int m_nReserveCount = 0;
    Player m_player;
};
