#pragma once

#include <QSystemTrayIcon>
#include <QWidget>
#include <cstddef>

#include "memo/IMemoHost.h"
#include "platform/ICommandTarget.h"

class CMemo;
class CTrayFallbackWnd;
class GlobalHotkeys;
class PortalShortcuts;
class QMenu;
class TrayWatcher;

// The hidden main window: tray icon, program-wide note operations, hotkeys, time signal.
class CMainFrame : public QWidget, public IMemoHost, public ICommandTarget {
    Q_OBJECT
public:
    CMainFrame();
    ~CMainFrame() override;

    static CMainFrame* Instance(); // the application's main window

    int m_bShowAll = 1;
    int m_nReserveCount = 0;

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
    bool m_bNotesEndWithProcess = false;

    // 0 reads the four hotkeys from the settings and registers them, 1 unregisters them,
    // 2 writes them to the settings; other modes do nothing.
    void HotKeys(int mode);
    // Runs the action of a hotkey id; not blocked by g_bBusy.
    void OnHotKey(int id);
    // The hotkeys go through the desktop portal (a Wayland session whose portal has them).
    bool PortalHotKeys() const;

    // 0 adds the tray icon, 3 removes it.
    void TrayIcon(int mode);
    // A tray click; ignored while g_bBusy is set.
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

    // Where no notification area came up after the start, or when it goes, the fallback
    // window takes the tray icon's place; a tray that comes gets a new icon.
    void OnTrayHostChanged();
    static constexpr int kTrayGraceMs = 3000;
    // Set by the start when there was no memo file yet: the first start tells how to begin.
    bool m_bFirstStart = false;
    // Once the tray is known: where the program is (on a terminal), and on the first start
    // how to begin (a tray message, or a line in the fallback window).
    void TellWhereItIs();

    QSystemTrayIcon* m_trayIcon = nullptr;
    GlobalHotkeys* m_hotKeys = nullptr;
    PortalShortcuts* m_portal = nullptr; // only in a Wayland session
    TrayWatcher* m_trayWatcher = nullptr;
    CTrayFallbackWnd* m_trayFallback = nullptr;
    QMenu* m_trayMenu = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    struct CommandEntry;
    static const CommandEntry* FindCommand(int id);

    bool TrayAvailable() const;
    static void SetMenuEnabled(QMenu* menu, bool enabled);
    void WatchScreens();

    bool m_bTaskbarEntry = false;
    bool m_bDestroyed = false;
    int m_exitDeferrals = 0; // exits put off until open dialogs and menus had unwound
    bool m_bTrayGraceOver = false;
    bool m_bIconHasTray = false;
    QString m_loadingText; // empty once every note is made
};
