// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// What the command line asks of this start.
struct StartOptions {
    QString dataDir; // --data-dir, empty for the default folder
    QByteArray display; // Qt's -display, for the X server check
    bool newNote = false; // --new-note: the edit window for a new note, in the running program
    bool autostart = false; // started by the login entry, which names the data folder
};

// Parses the options of the running core application object, before any window system is
// touched, so --help and --version work without a display. Returns -1 when the program is to
// start, else the exit status.
int ParseCommandLine(StartOptions& options);
