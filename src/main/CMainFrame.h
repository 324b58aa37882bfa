// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSystemTrayIcon>
#include <QWidget>
#include <cstddef>

#include "memo/IMemoHost.h"
#include "platform/ICommandTarget.h"

class CMemo;
class CTrayPresence;
class GlobalHotkeys;
class PortalShortcuts;
class QMenu;

// The hidden main window: program-wide note operations, hotkeys, the taskbar entry, screen
// changes and the exit; its tray presence shows where the program is.
class CMainFrame : public QWidget, public IMemoHost, public ICommandTarget {
    Q_OBJECT
public:
    CMainFrame();
    ~CMainFrame() override;

    static CMainFrame* Instance(); // the application's main window

    // 1 while ToggleShowAll last showed the notes.
    int ShowAllState() const { return m_bShowAll; }
    int ReserveCount() const { return m_nReserveCount; }
    void SetReserveCount(int count) { m_nReserveCount = count; }

    void EditMemo(CMemo* memo) override; // nullptr = a new note
    void CreateFromClipboard() override;
    void ShowMemos(int id) override;
    void ToggleShowAll();
    void FixAllMemos(int id) override;
    void ActivateAllMemos();
    void SetNewMemoPos(CMemo* memo);
    void ArrangeMemos(int id) override;
    void ShowOptions() override;
    void ShowVersion() override;
    void SetSignalTimer();

    void OnCommand(int id) override;
    void PostCommand(int id) override;
    QWidget* DialogOwner() override { return this; }
    void ShowNotice(const QString& text) override;
    bool HasCommand(int id) const override;
    bool IsCommandEnabled(int id) const override;
    bool IsCommandChecked(int id) const override;
    void OnInitMenuPopup(QMenu* menu);
    // The normal exit path: saves, removes the tray icon, closes every note.
    void DestroyWindow();
    // Runs DestroyWindow from the event loop, so a note whose menu asked for it is not
    // deleted under its own handler.
    void RequestExit();
    // Set by the program: at its exit the notes go with the process instead of one by one.
    void SetNotesEndWithProcess(bool on) { m_bNotesEndWithProcess = on; }

    enum HotKeyMode : int {
        kRegisterHotKeys = 0, // reads the four hotkeys from the settings and registers them
        kReleaseHotKeys = 1,
        kSaveHotKeys = 2, // writes them to the settings
    };
    // One of HotKeyMode; other modes do nothing.
    void HotKeys(int mode);
    // Runs the action of a hotkey id; not blocked by g_doc.bBusy.
    void OnHotKey(int id);
    // The hotkeys go through the desktop portal (a Wayland session whose portal has them).
    bool PortalHotKeys() const;

    // A tray click; ignored while g_doc.bBusy is set.
    void OnTrayNotify(QSystemTrayIcon::ActivationReason reason);
    void RunTaskIconAction();
    // The icon's context menu (menu 131), made once; its items are enabled as it opens.
    QMenu* TrayMenu();
    // Pops the tray menu at the cursor.
    void ShowTrayMenu();
    // The taskbar entry "Fusenpad" (TaskBar setting); nothing else of the window shows.
    void ShowTaskbarEntry(bool on);
    void ShowOnAllDesktops(bool all);
    void PlaceMemosOnScreens();
    // While the notes are made the tray icon's tooltip and the fallback window say how far.
    void ShowLoadingProgress(std::size_t made, std::size_t total);
    // Set by the start when there was no memo file yet: the first start tells how to begin.
    void SetFirstStart(bool first);

    CTrayPresence* Tray() const { return m_tray; }
    QSystemTrayIcon* TrayIcon() const;
    GlobalHotkeys* KeyGrabs() const { return m_hotKeys; }

protected:
    void changeEvent(QEvent* event) override;

private:
    struct CommandEntry;
    static const CommandEntry* FindCommand(int id);

    static void SetMenuEnabled(QMenu* menu, bool enabled);
    void WatchScreens();

    int m_bShowAll = 1;
    int m_nReserveCount = 0;
    bool m_bNotesEndWithProcess = false;
    bool m_bTaskbarEntry = false;
    bool m_bDestroyed = false;
    int m_exitDeferrals = 0; // exits put off until open dialogs and menus had unwound
    CTrayPresence* m_tray = nullptr;
    GlobalHotkeys* m_hotKeys = nullptr;
    PortalShortcuts* m_portal = nullptr; // only in a Wayland session
    QMenu* m_trayMenu = nullptr;
};
