// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include "model/CMemo.h"
#include "platform/ICommandTarget.h"
#include "text/VisibleExtent.h"

class QMenu;
class CMemoText;

// A note on the desktop: a frameless top-level window that paints its frame,
// background and text itself. DestroyMemo removes it and frees the object.
class CMemoWnd : public QWidget, public ICommandTarget {
    Q_OBJECT
public:
    enum Showing { ShowNow, ShowLater };
    // Copies the record and shows the window unless the note is secret; with ShowLater the
    // caller shows it through ShowMade. A note not shown has no native window yet.
    explicit CMemoWnd(const CMemo* memo, Showing showing = ShowNow);
    ~CMemoWnd() override;

    // The band around the client area is kFrameX + 1 by kFrameY + 1 pixels on every side.
    static constexpr int kFrameX = 4;
    static constexpr int kFrameY = 4;
    static constexpr int kMinSize = kMinMemoSize;

    // ClampMemoSize with the virtual screen's size.
    static CSize ClampToScreen(CSize size);

    CMemo m_memo;
    int m_blinking = 0;
    int m_allowZOrder = 0;

    void ShowMade(); // the first show: unless the note is secret
    void ApplyMemo(const CMemo* memo); // takes over an edited record
    void UpdateTimer(); // refresh timer exactly while NeedsTimer()
    QRect GetTextRect() const; // client coordinates
    QRect ClientRect() const; // the client area in window coordinates
    void AutoSize();
    void ApplyPlacement(bool arranging);
    void KeepOnScreen();
    // Shows a note that lies off every connected screen on the nearest one; the record keeps
    // its place, where the note returns when a screen there comes back.
    void PlaceOnScreens();
    static void PlaceAllOnScreens(); // after the screens changed
    // Takes now the places the window manager moved notes to that have not come to rest yet.
    static void TakePendingMoves();
    void RefreshLooks(); // after the record's colours, font, frame or spacing changed
    void SetDisplayText(); // puts the expanded text into the text control
    void Blink(bool on);
    void BlinkTimes(int times); // then stops by itself
    // The colours painted now: the record's, or their inverses on a blink tick.
    COLORREF ShownTextColor() const;
    COLORREF ShownBackColor() const;

    void OnCommand(int id);
    bool HasCommand(int id) const override;
    bool IsCommandEnabled(int id) const override;
    bool IsCommandChecked(int id) const override;
    void OnInitMenuPopup(QMenu* menu);
    // Removes the note for good (delete commands).
    void DestroyMemo();

    // Timer ticks: 1 refreshes the text and checks the schedule, 2 also blinks.
    void OnTimer(int id);
    bool IsTimerRunning(int id) const;
    // The end of a move or resize by the user.
    void OnExitSizeMove();
    // Pops the note menu at a screen point (ignored while g_doc.bBusy).
    void ShowMemoMenu(const QPoint& globalPos);
    const CMemoText* TextCtrl() const { return m_textCtrl; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct CommandEntry;
    static const CommandEntry* FindCommand(int id);

    enum Edge { EdgeNone = 0, EdgeLeft = 1, EdgeTop = 2, EdgeRight = 4, EdgeBottom = 8, Caption = 16 };
    int HitTest(const QPoint& pos) const;
    void LayoutChildren();
    void PointerMoved(const QPoint& globalPos);
    void OnForeignMoveEnd();
    void RefreshText(); // the display text afresh; touches the window only when it changed
    void ShowText(); // the front of the display text that can show, into the text control
    void TellTextListeners(); // a screen reader hears of a change of the whole text
    void ReleaseBackingStore();
    bool IsOnScreen() const;
    QPoint ShownPlace() const;
    void FocusNeighbour(bool forward); // the next or previous shown note gets the focus

    QWidget* m_client = nullptr;
    CMemoText* m_textCtrl = nullptr;
    QTimer m_timer1;
    QTimer m_timer2;
    QTimer m_foreignMoveEnd; // a move by someone else (the window manager) has come to rest
    QFont m_font;
    LOGFONT m_fontSource;
    bool m_fontBuilt = false;
    QPoint m_blinkCursor;
    // The blink only paints inverted: the record keeps the true colours for every save.
    bool m_blinkInverted = false;
    int m_blinkTogglesLeft = 0; // 0: until acknowledged
    bool m_textStale = false; // a refresh tick came while the note was not shown
    bool m_textCut = false; // the text control holds only the front of the text
    TextBound m_shownBound; // what the text control could show when it was given its text
    QString m_spokenText; // the whole text as last told to a screen reader (none: empty)
    bool m_covered = false; // wholly under other windows, as the X server says
    bool m_releasePending = false;
    bool m_watchingExposes = false;
    bool m_stranded = false; // shown at m_strandedPlace instead of the record's place
    QPoint m_strandedPlace;

    int m_gesture = EdgeNone;
    bool m_gestureStarted = false;
    QPoint m_pressGlobal;
    QRect m_pressGeometry;
};

// Puts every always-on-top note above the topmost layer again.
void RaiseTopmostMemos();
