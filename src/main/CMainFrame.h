#pragma once

#include <QWidget>

class CMemo;
class QMenu;

// The hidden main window: tray icon, program-wide note operations, hotkeys, time signal.
class CMainFrame : public QWidget {
    Q_OBJECT
public:
    CMainFrame();
    ~CMainFrame() override;

    static CMainFrame* Instance(); // the application's main window

    int m_bShowAll = 1;
    int m_nReserveCount = 0;

    void EditMemo(CMemo* memo);      // nullptr = a new note
    void CreateFromClipboard();
    void ShowMemos(int id);
    void ToggleShowAll();
    void FixAllMemos(int id);
    void ActivateAllMemos();
    void SetNewMemoPos(CMemo* memo);
    void ArrangeMemos(int id);
    void ShowOptions();
    void ShowVersion();
    void SetSignalTimer();

    void OnCommand(int id);
    void OnInitMenuPopup(QMenu* menu);
    // The normal exit path: saves, removes the tray icon, closes every note.
    void DestroyWindow();
};
