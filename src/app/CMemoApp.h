// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class DataWatcher;
class CMainFrame;
class CQtSettingsStore;
class SingleInstance;

// Start-up and shut-down of the program.
class CMemoApp {
public:
    CMemoApp();
    ~CMemoApp();

    // Returns false when the program must end at once (a second instance).
    bool InitInstance();
    int ExitInstance();
    // The caller ends the process right after ExitInstance: the note windows are left to it.
    void SetNotesEndWithProcess() { m_notesEndWithProcess = true; }
    // This start asks for the edit window of a new note, in the running program if there is one.
    void SetNewNote(bool on) { m_newNote = on; }
    // The settings file could not be written (the store calls it once).
    static void TellSettingsWriteFailure();

private:
    std::unique_ptr<SingleInstance> m_instanceLock;
    std::unique_ptr<CQtSettingsStore> m_store;
    std::unique_ptr<CMainFrame> m_mainFrame;
    std::unique_ptr<DataWatcher> m_dataWatcher;
    bool m_notesEndWithProcess = false;
    bool m_newNote = false;
    bool m_exitRequested = false; // a signal or the session's end asked the program to close
};

// The classic Japanese faces are shown in the installed IPA fonts.
void InstallFontSubstitutions();
