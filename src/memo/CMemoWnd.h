#pragma once

#include <QWidget>

#include "model/CMemo.h"

class QMenu;

// A note on the desktop: a frameless top-level window that paints its frame,
// background and text itself. Deletes itself when closed.
class CMemoWnd : public QWidget {
    Q_OBJECT
public:
    // Copies the record and shows the window unless the note is secret.
    explicit CMemoWnd(const CMemo* memo);
    ~CMemoWnd() override;

    CMemo m_memo;
    int m_blinking = 0;
    COLORREF m_savedTextColor = 0;
    COLORREF m_savedBackColor = 0;
    int m_allowZOrder = 0;

    void ApplyMemo(const CMemo* memo); // takes over an edited record
    void UpdateTimer();                // refresh timer exactly while NeedsTimer()
    QRect GetTextRect() const;         // client coordinates
    void AutoSize();
    void ApplyPlacement(bool arranging);
    void KeepOnScreen();
    void RefreshLooks();               // after the record's colours, font, frame or spacing changed
    void Blink(bool on);

    void OnCommand(int id);
    void OnInitMenuPopup(QMenu* menu);
    // Removes the note for good (delete commands).
    void DestroyMemo();
};

// Puts every always-on-top note above the topmost layer again.
void RaiseTopmostMemos();
