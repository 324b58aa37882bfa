// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <memory>

#include "memo/CMemoWnd.h"
#include "model/CMemo.h"
#include "platform/ICommandTarget.h"

class CAlarmBar;
class CBusyGuard;
class CEditViewEX;
class CInputBar;
class CStyleToolBar;
class QAction;
class QDockWidget;
class QLabel;
class QMenu;
class QToolBar;

// The edit window: works on a private copy of a record and writes it back on save.
// Deletes itself when closed.
class CEditFrame : public QMainWindow, public ICommandTarget {
    Q_OBJECT
public:
    // Copies the record; m_pEditMemoWnd = its owner (nullptr for a new note).
    explicit CEditFrame(const CMemo* memo, QWidget* parent = nullptr);
    ~CEditFrame() override;

    CMemo m_memo;
    CMemoWnd* m_pEditMemoWnd = nullptr;

    CEditViewEX* m_wndView;
    CStyleToolBar* m_wndToolBar;
    QToolBar* m_wndEditBar;
    CAlarmBar* m_wndAlarmBar;
    CInputBar* m_wndInputBar;
    QDockWidget* m_alarmDock;
    QDockWidget* m_inputDock;
    QLabel* m_idleLabel;

    bool SaveMemo();
    bool ValidateSchedule();
    // Sets the input method to IMEMode once the editor has this window's focus (first time only).
    void SetImeOnOpen();
    void LoadPhrases();
    void FillStyleCombo();

    void OnCommand(int id);
    void OnInitMenuPopup(QMenu* menu); // nullptr: every command of the window
    bool HasCommand(int id) const override;
    bool IsCommandEnabled(int id) const override;
    bool IsCommandChecked(int id) const override;
    QAction* CommandAction(int id) const; // the menu item, button and accelerator of the id

    // The keyboard indicator panes, by id 59142 (kana), 59137, 59138, 59139.
    QLabel* IndicatorPane(int id) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct CommandEntry;
    static const CommandEntry* FindCommand(int id);

    void BuildMenu();
    void BuildBars();
    void BuildStatusBar();
    void ApplyStoredPlacement();
    void FitOuterSize();
    void RestoreBarState();
    void SaveBarState();
    void OnStyleSelChange();
    void OnSaveAndContinue();
    void UpdateIndicators();
    void ShowPrompt(const QString& text);

    QMap<int, QAction*> m_actions;
    QPointer<CMemoWnd> m_editMemoGuard; // the note may go away while this window is open
    const CMemo* m_editedRecord = nullptr; // kept from merges while this window is open
    QMap<int, QLabel*> m_indicators;
    QRect m_outer; // outer rectangle to reach once the frame's margins are known
    bool m_fitPending = false;
    bool m_imePending = true; // the input method is set once the window has the focus
    bool m_imeSwitchedOn = false; // so closing switches it off again
    std::unique_ptr<CBusyGuard> m_busy; // from opening until the window closes
};
