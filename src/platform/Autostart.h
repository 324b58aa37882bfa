// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Starting the program at login: a freedesktop autostart entry in the user's configuration
// folder. The entry itself is the state; nothing of it is kept in the settings.

// $XDG_CONFIG_HOME/autostart/<application id>.desktop
QString AutostartFilePath();

// The entry exists and is neither hidden nor switched off by the desktop's session settings.
bool IsAutostartEnabled();

// Writes the entry that runs the command (program path, then its arguments), replacing one
// the user switched off. The data folder, when given, is kept in a key of the entry rather
// than on its command line, which launchers quote and expand each in their own way. False
// when the folder or the file could not be written; an old entry is then left as it was.
bool EnableAutostart(const QStringList& command, const QString& dataDir = {});

// The data folder the entry names; empty when it names none.
QString AutostartDataDirectory();

// Removes the entry; true when none is left.
bool DisableAutostart();

// The command as the value of a desktop entry's Exec key: arguments quoted where they hold
// reserved characters, percent signs doubled, then escaped as a string value.
QString DesktopExecLine(const QStringList& command);
