// SPDX-License-Identifier: GPL-3.0-or-later
// Plays each file named on the command line with PlayWave, one after the other without
// waiting ("-" between names waits for the previous sound to end), prints "started" once every
// call was made, then waits for the last.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>
#include <cstring>

#include "platform/Sound.h"

static bool WaitForEnd()
{
    QElapsedTimer timer;
    timer.start();
    while (IsWavePlaying()) {
        if (timer.elapsed() > 20000)
            return false;
        QThread::msleep(20);
    }
    return true;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-") == 0) {
            if (!WaitForEnd())
                return 2;
            continue;
        }
        PlayWave(std::strcmp(argv[i], "''") == 0 ? std::string() : std::string(argv[i]));
    }
    std::puts("started");
    std::fflush(stdout);
    return WaitForEnd() ? 0 : 2;
}
