#pragma once

#include <QByteArray>
#include <QString>

// What the command line asks of this start.
struct StartOptions {
    QString dataDir; // --data-dir, empty for the default folder
    QByteArray display; // Qt's -display, for the X server check
};

// Parses the options of the running core application object, before any window system is
// touched, so --help and --version work without a display. Returns -1 when the program is to
// start, else the exit status.
int ParseCommandLine(StartOptions& options);
