// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// What any window may ask of the program around it: program-wide commands and windows.
// The main frame implements it and registers itself; nullptr while there is none (tests
// of a single window, shut-down).
class IProgramHost {
public:
    // Runs a program-wide command id (help, exit...) now.
    virtual void OnCommand(int id) = 0;
    // Runs it from the event loop, after the asking window's handler has returned.
    virtual void PostCommand(int id) = 0;
    virtual void ShowVersion() = 0;
    virtual void ShowOptions() = 0;
    // The owner of the program's modal dialogs.
    virtual QWidget* DialogOwner() = 0;
    // Tells the user something without waiting for an answer (the tray's message).
    virtual void ShowNotice(const QString& text) { (void)text; }

protected:
    ~IProgramHost() = default;
};

IProgramHost* ProgramHost();
void SetProgramHost(IProgramHost* host);
