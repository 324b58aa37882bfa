// SPDX-License-Identifier: GPL-3.0-or-later
#include "CMemoWnd.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <vector>

#include "CMemoText.h"
#include "IMemoHost.h"
#include "MemoAccessible.h"
#include "MemoCommands.h"
#include "MemoMenu.h"
#include "MemoPainting.h"
#include "MemoWindows.h"
#include "ScreenPlace.h"
#include "doc/BusyState.h"
#include "doc/ProgramState.h"
#include "model/CMemoList.h"
#include "model/ModelState.h"
#include "model/Settings.h"
#include "platform/Clipboard.h"
#include "platform/FontBridge.h"
#include "platform/HelpFiles.h"
#include "platform/MenuTable.h"
#include "platform/Sound.h"
#include "platform/SystemColors.h"
#include "platform/WindowCovering.h"
#include "platform/WindowLayer.h"
#include "resource.h"
#include "text/DateMacros.h"

namespace {

constexpr int kBandX = CMemoWnd::kFrameX + 1;
constexpr int kBandY = CMemoWnd::kFrameY + 1;
constexpr int kCorner = 16; // length of a corner's resize zone along each edge

bool IsHidden(const CMemo* memo)
{
    const CMemoWnd* wnd = WindowOf(memo);
    return !wnd || !wnd->isVisible();
}

QList<QRect> ScreenRects()
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->geometry();
    return screens;
}

int SnapToGrid(int v, int s)
{
    const int r = v % s;
    return r > s / 2 ? v + (s - r) : v - r;
}

} // namespace

CMemoWnd::CMemoWnd(const CMemo* memo, Showing showing)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    // Only note windows own notes, so the list needs the query once the first one exists.
    CMemoList::SetHiddenQuery(&IsHidden);
    m_memo.Copy(*memo);
    MemoWindows::Link(&m_memo, this);

    InstallMemoAccessible();
    setWindowTitle(QStringLiteral("Fusenpad"));
    // A note takes the keyboard when it is clicked or activated, so a screen reader announces it.
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    if (m_memo.m_zOrder == 1)
        overrideWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    else if (m_memo.m_zOrder == 2)
        overrideWindowFlags(windowFlags() | Qt::WindowStaysOnBottomHint);
    setGeometry(m_memo.m_pos.x, m_memo.m_pos.y, m_memo.m_size.cx, m_memo.m_size.cy);

    m_client = new QWidget(this);
    m_client->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_textCtrl = new CMemoText(m_client);
    connect(&m_timer1, &QTimer::timeout, this, [this] { OnTimer(1); });
    connect(&m_timer2, &QTimer::timeout, this, [this] { OnTimer(2); });
    m_foreignMoveEnd.setSingleShot(true);
    m_foreignMoveEnd.setInterval(300);
    connect(&m_foreignMoveEnd, &QTimer::timeout, this, &CMemoWnd::OnForeignMoveEnd);

    SetHelpPage(this, QString::fromLatin1(HelpPage::kNotes));
    InstallHelpKeys(
        this, [this] { OnCommand(ID_HELP); }, [this] { OnCommand(ID_CONTEXT_HELP); });

    g_model.memoList.AddTail(&m_memo);
    RefreshLooks();
    SetDisplayText();
    LayoutChildren();
    if (m_memo.m_autoSize)
        AutoSize();
    UpdateTimer();
    PlaceOnScreens();
    if (showing == ShowNow)
        ShowMade();
}

void CMemoWnd::ShowMade()
{
    if (!m_memo.m_secret)
        show();
    if (m_memo.m_zOrder == 2) {
        m_allowZOrder = 1;
        LowerWindow(this);
        m_allowZOrder = 0;
    }
}

CMemoWnd::~CMemoWnd()
{
    g_model.memoList.Remove(&m_memo);
    MemoWindows::Unlink(&m_memo);
}

void CMemoWnd::DestroyMemo()
{
    m_timer1.stop();
    m_timer2.stop();
    g_model.memoList.Remove(&m_memo);
    hide();
    deleteLater();
}

QRect CMemoWnd::ClientRect() const
{
    return QRect(kBandX, kBandY, std::max(0, width() - 2 * kBandX), std::max(0, height() - 2 * kBandY));
}

QRect CMemoWnd::GetTextRect() const
{
    const QRect c = ClientRect();
    const int sx = m_memo.m_spacing.x, sy = m_memo.m_spacing.y;
    return QRect(sx, sy, std::max(0, c.width() - 2 * sx), std::max(0, c.height() - 2 * sy));
}

void CMemoWnd::LayoutChildren()
{
    m_client->setGeometry(ClientRect());
    m_textCtrl->setGeometry(GetTextRect());
    // A cut text stays right for a smaller control (more than fits is drawn), not for a larger one.
    if (m_textCut) {
        const TextBound bound = m_textCtrl->VisibleBound();
        if (bound.rows > m_shownBound.rows || bound.perRow > m_shownBound.perRow)
            ShowText();
    }
}

void CMemoWnd::SetDisplayText()
{
    if (m_memo.m_autoSize) {
        m_textCtrl->SetText(m_memo.GetDisplayText());
        m_textCut = false;
    } else {
        ShowText();
    }
    TellTextListeners();
}

void CMemoWnd::ShowText()
{
    // Only the front that can show is expanded and drawn: a long text full of ticking macros
    // would cost every second what nobody sees. The whole text is made when it is asked for.
    m_shownBound = m_textCtrl->VisibleBound();
    VisibleExtent extent(m_shownBound);
    std::string shown;
    if (MemoTextListened()) {
        const std::string& whole = m_memo.GetDisplayText();
        shown.assign(whole, 0, extent.Scan(whole, 0));
    } else {
        ExpandMacros(m_memo.m_text, &shown, COleDateTime::GetCurrentTime(), CurrentMacroTexts(), &extent);
    }
    m_textCut = extent.Reached();
    m_textCtrl->SetText(shown);
}

void CMemoWnd::TellTextListeners()
{
    if (!MemoTextListened()) {
        m_spokenText.clear();
        return;
    }
    const QString whole = CMemoText::ToShown(m_memo.GetDisplayText());
    if (whole == m_spokenText)
        return;
    NotifyMemoTextChanged(this, m_spokenText, whole);
    m_spokenText = whole;
}

void CMemoWnd::RefreshLooks()
{
    if (!m_fontBuilt || std::memcmp(&m_fontSource, &m_memo.GetLogFont(), sizeof(LOGFONT)) != 0) {
        m_fontSource = m_memo.GetLogFont();
        m_font = FontFromLogFont(m_fontSource);
        m_fontBuilt = true;
        m_textCtrl->setFont(m_font);
    }
    m_textCtrl->SetTextColor(ToQColor(ShownTextColor()));
    LayoutChildren();
    update();
    m_textCtrl->update();
}

void CMemoWnd::AutoSize()
{
    const std::string& text = m_memo.GetDisplayText();
    const QSize measured = CMemoText::Measure(m_font, text);
    const int sx = m_memo.m_spacing.x, sy = m_memo.m_spacing.y;
    m_textCtrl->setGeometry(QRect(QPoint(sx, sy), measured));
    m_textCtrl->SetText(text);
    m_textCut = false;

    // Negative spacing or a huge text must not give a size no window can have.
    const CSize size = ClampToScreen(
        CSize { measured.width() + 2 * (sx + kFrameX) + 2, measured.height() + 2 * (sy + kFrameY) + 2 });
    m_memo.m_size = size;
    setGeometry(x(), y(), size.cx, size.cy);
    LayoutChildren();
    update();
    // A stranded note keeps its stored place: only the user moves it.
    const QPoint home(m_memo.m_pos.x, m_memo.m_pos.y);
    if (VisiblePlace(QRect(home, this->size()), ScreenRects()) == home)
        KeepOnScreen();
    PlaceOnScreens();
}

void CMemoWnd::PlaceOnScreens()
{
    const QPoint home(m_memo.m_pos.x, m_memo.m_pos.y);
    // The other stranded notes, so that they cascade instead of hiding each other.
    QList<QRect> taken;
    if (VisiblePlace(QRect(home, size()), ScreenRects()) != home)
        for (const CMemo* m : g_model.memoList)
            if (const CMemoWnd* w = WindowOf(m); w && w != this && w->m_stranded && w->isVisible())
                taken << QRect(w->m_strandedPlace, w->size());
    const QPoint place = CascadedPlace(
        QRect(home, size()), ScreenRects(), taken, Settings::GridSize > 0 ? Settings::GridSize : 16);
    m_stranded = place != home;
    m_strandedPlace = place;
    if (pos() != place)
        move(place);
}

void CMemoWnd::PlaceAllOnScreens()
{
    // Placed afresh in creation order: a place from before the change must not push others.
    for (CMemo* m : g_model.memoList)
        if (CMemoWnd* w = WindowOf(m))
            w->m_stranded = false;
    for (CMemo* m : g_model.memoList)
        if (CMemoWnd* w = WindowOf(m))
            w->PlaceOnScreens();
}

void CMemoWnd::TakePendingMoves()
{
    for (CMemo* m : g_model.memoList)
        if (CMemoWnd* w = WindowOf(m); w && w->m_foreignMoveEnd.isActive()) {
            w->m_foreignMoveEnd.stop();
            w->OnForeignMoveEnd();
        }
}

QPoint CMemoWnd::ShownPlace() const
{
    return m_stranded ? m_strandedPlace : QPoint(m_memo.m_pos.x, m_memo.m_pos.y);
}

void CMemoWnd::ApplyPlacement(bool arranging)
{
    if (Settings::Grid && (!arranging || Settings::GridSort) && Settings::GridSize > 0) {
        const int s = Settings::GridSize;
        m_memo.m_pos.x = SnapToGrid(m_memo.m_pos.x, s);
        if (arranging)
            m_memo.m_pos.y += s - m_memo.m_pos.y % s;
        else
            m_memo.m_pos.y = SnapToGrid(m_memo.m_pos.y, s);
        if (!m_memo.m_autoSize) {
            m_memo.m_size.cx = SnapToGrid(m_memo.m_size.cx, s);
            m_memo.m_size.cy = SnapToGrid(m_memo.m_size.cy, s);
        }
    }
    setGeometry(m_memo.m_pos.x, m_memo.m_pos.y, m_memo.m_size.cx, m_memo.m_size.cy);
    LayoutChildren();
    update();
    KeepOnScreen();
}

CSize CMemoWnd::ClampToScreen(CSize size)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize d = screen ? screen->virtualGeometry().size() : QSize(INT32_MAX, INT32_MAX);
    return ClampMemoSize(size, CSize { d.width(), d.height() });
}

void CMemoWnd::KeepOnScreen()
{
    // From the record's place: a stranded note is shown elsewhere.
    QRect w(QPoint(m_memo.m_pos.x, m_memo.m_pos.y), size());
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect d = screen->virtualGeometry();
    const int dRight = d.x() + d.width(), dBottom = d.y() + d.height();
    if (w.x() >= d.x() && w.y() >= d.y() && w.x() + w.width() <= dRight && w.y() + w.height() <= dBottom)
        return;
    if (w.x() + w.width() > dRight)
        w.moveLeft(dRight - w.width());
    if (w.y() + w.height() > dBottom)
        w.moveTop(dBottom - w.height());
    if (w.x() < d.x())
        w.moveLeft(d.x());
    if (w.y() < d.y())
        w.moveTop(d.y());
    move(w.topLeft());
    m_memo.m_pos = CPoint { w.x(), w.y() };
    m_stranded = false;
}

void CMemoWnd::OnExitSizeMove()
{
    g_model.bModified = 1;
    m_memo.m_pos = CPoint { x(), y() };
    if (m_memo.m_autoSize)
        AutoSize();
    else
        m_memo.m_size = CSize { width(), height() };
    ApplyPlacement(false);
}

void CMemoWnd::ApplyMemo(const CMemo* memo)
{
    Blink(false);
    hide();
    m_memo.Copy(*memo);
    RefreshLooks();
    if (m_memo.m_autoSize)
        AutoSize();
    else
        SetDisplayText();
    show();
}

void CMemoWnd::UpdateTimer()
{
    if (m_memo.NeedsTimer())
        m_timer1.start(900);
    else
        m_timer1.stop();
}

bool CMemoWnd::IsTimerRunning(int id) const
{
    return id == 1 ? m_timer1.isActive() : id == 2 ? m_timer2.isActive() : false;
}

void CMemoWnd::Blink(bool on)
{
    if (on) {
        m_blinkTogglesLeft = 0;
        m_blinking = 1;
        m_blinkCursor = QCursor::pos();
        m_timer2.start(700);
        return;
    }
    if (!m_blinking)
        return;
    m_blinking = 0;
    m_timer2.stop();
    m_blinkInverted = false;
    RefreshLooks();
}

void CMemoWnd::BlinkTimes(int times)
{
    Blink(true);
    m_blinkTogglesLeft = 2 * times;
}

COLORREF CMemoWnd::ShownTextColor() const
{
    return m_blinkInverted ? InverseColor(m_memo.m_textColor) : m_memo.m_textColor;
}

COLORREF CMemoWnd::ShownBackColor() const
{
    return m_blinkInverted ? InverseColor(m_memo.GetBackColor()) : m_memo.GetBackColor();
}

void CMemoWnd::OnTimer(int id)
{
    if (id == 2 && m_blinking) {
        m_blinkInverted = !m_blinkInverted;
        RefreshLooks();
        if (m_blinkTogglesLeft > 0 && --m_blinkTogglesLeft == 0)
            Blink(false);
    }
    if (m_memo.m_scheduled.IsValid() && m_memo.m_scheduled <= COleDateTime::GetCurrentTime()) {
        if (m_memo.m_secret) {
            show();
            m_memo.m_secret = 0;
            NotifyMemoSecretChanged(this);
        }
        if (m_memo.m_alarm) {
            PlayWave(Settings::FileName2);
            m_memo.m_alarm = 0;
        }
        if (m_memo.m_zOrder != 2)
            RaiseWindow(this);
        activateWindow();
        Blink(true);
        m_memo.m_scheduled = g_neverDate;
        g_model.bModified = 1;
        // A fired schedule needs no more ticks; only a macro in the text keeps the refresh going.
        if (!m_memo.NeedsTimer())
            m_timer1.stop();
    }
    // A note not shown, or wholly covered, is not expanded: it catches up when it is seen.
    if (!isVisible() || m_covered) {
        m_textStale = true;
        return;
    }
    RefreshText();
}

void CMemoWnd::RefreshText()
{
    m_textStale = false;
    if (m_memo.m_autoSize) {
        if (m_memo.GetDisplayText() != m_textCtrl->Text())
            AutoSize();
    } else {
        ShowText();
    }
    TellTextListeners();
}

void CMemoWnd::paintEvent(QPaintEvent*)
{
    // Once this paint is on the screen the X server shows it; the image behind it (one per note,
    // the most of a note's memory) is only needed again when the note is exposed.
    if (!m_releasePending) {
        m_releasePending = true;
        QTimer::singleShot(0, this, &CMemoWnd::ReleaseBackingStore);
    }
    QPainter p(this);
    const COLORREF shown = ShownBackColor();
    const QColor back = ToQColor(shown);
    const QRect outer = rect();
    const QRect client = ClientRect();
    p.setClipRegion(QRegion(outer).subtracted(QRegion(client)));
    p.fillRect(outer, back);
    DrawMemoFrameAtRatio(p, outer.size(), devicePixelRatioF(), m_memo.m_frameStyle, shown);
    p.setClipping(false);
    p.fillRect(client, back);
}

void CMemoWnd::ReleaseBackingStore()
{
    m_releasePending = false;
    QBackingStore* store = backingStore();
    if (store && isVisible() && store->size() == size())
        store->resize(QSize(1, 1));
}

bool CMemoWnd::eventFilter(QObject* watched, QEvent* event)
{
    // With the image released Qt would put back a stale one: the note paints itself anew, and Qt
    // makes the image the note's size again for it.
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        const QBackingStore* store = backingStore();
        if (store && store->size() != size())
            update();
    }
    return QWidget::eventFilter(watched, event);
}

void CMemoWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutChildren();
}

void CMemoWnd::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // The note's own moves keep the record's place; any other place comes from outside, and
    // counts once the moves have stopped for a moment (a window-manager drag sends many).
    if (m_gesture == EdgeNone && pos() != ShownPlace() && IsOnScreen())
        m_foreignMoveEnd.start();
}

bool CMemoWnd::IsOnScreen() const
{
    // Until the window is exposed the window manager is still taking it and reports passing
    // places (its frame at 0,0); a busy one can take longer than the timer to report the real one.
    return isVisible() && windowHandle() && windowHandle()->isExposed();
}

void CMemoWnd::OnForeignMoveEnd()
{
    if (!IsOnScreen() || m_gesture != EdgeNone || pos() == ShownPlace())
        return;
    if (m_memo.m_locked)
        move(ShownPlace());
    else
        OnExitSizeMove();
}

void CMemoWnd::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_watchingExposes && windowHandle()) {
        m_watchingExposes = true;
        windowHandle()->installEventFilter(this);
        WatchCovering(this, [this](bool covered) {
            m_covered = covered;
            if (!covered && m_textStale && isVisible())
                RefreshText();
        });
    }
    if (m_textStale)
        RefreshText();
    SetSkipTaskbar(this);
    SetOnAllDesktops(this, Settings::AllDesktops != 0);
    // Asked once more of the window manager after the map (a message, no round trip): without
    // it openbox may leave the note's settled place unreported, and a move seen from outside
    // would store the frame's first place.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            return;
        SetSkipTaskbar(this);
        // Only once the window is mapped: a minimum size in the hints the window is mapped with
        // makes a fractional scale round its right and bottom edges (200 x 120 at 1.5 would
        // come out 299 x 179).
        if (minimumSize() != QSize(kMinSize, kMinSize))
            setMinimumSize(kMinSize, kMinSize);
    });
    if (m_memo.m_zOrder == 2)
        QTimer::singleShot(0, this, [this] { LowerWindow(this); });
}

void CMemoWnd::closeEvent(QCloseEvent* event)
{
    // A note does not close through the window manager; the delete commands remove it.
    event->ignore();
}

bool CMemoWnd::event(QEvent* event)
{
    // A note stuck to the desktop stays at the bottom when it is activated.
    if (event->type() == QEvent::WindowActivate && m_memo.m_zOrder == 2 && !m_allowZOrder)
        LowerWindow(this);
    if (event->type() == QEvent::WindowActivate && !hasFocus())
        setFocus(Qt::ActiveWindowFocusReason);
    return QWidget::event(event);
}

int CMemoWnd::HitTest(const QPoint& pos) const
{
    if (!rect().contains(pos))
        return EdgeNone;
    if (ClientRect().contains(pos))
        return m_memo.m_locked ? EdgeNone : Caption;
    int edges = EdgeNone;
    const int w = width(), h = height();
    const int cx = std::min(kCorner, w / 2), cy = std::min(kCorner, h / 2);
    const bool inLeft = pos.x() < kBandX, inRight = pos.x() >= w - kBandX;
    const bool inTop = pos.y() < kBandY, inBottom = pos.y() >= h - kBandY;
    if (inLeft || ((inTop || inBottom) && pos.x() < cx))
        edges |= EdgeLeft;
    else if (inRight || ((inTop || inBottom) && pos.x() >= w - cx))
        edges |= EdgeRight;
    if (inTop || ((inLeft || inRight) && pos.y() < cy))
        edges |= EdgeTop;
    else if (inBottom || ((inLeft || inRight) && pos.y() >= h - cy))
        edges |= EdgeBottom;
    return edges;
}

void CMemoWnd::PointerMoved(const QPoint& globalPos)
{
    // Moving the pointer over a blinking note acknowledges the alarm.
    if (m_blinking && globalPos != m_blinkCursor)
        Blink(false);
}

void CMemoWnd::enterEvent(QEnterEvent* event)
{
    if (event->buttons() == Qt::NoButton)
        PointerMoved(event->globalPosition().toPoint());
    QWidget::enterEvent(event);
}

void CMemoWnd::mousePressEvent(QMouseEvent* event)
{
    // A click acknowledges the alarm even when the pointer rested on the note all along.
    Blink(false);
    if (event->button() == Qt::RightButton) {
        m_gesture = EdgeNone;
        ShowMemoMenu(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (m_memo.m_zOrder != 2)
        RaiseWindow(this);
    activateWindow();
    m_gesture = HitTest(event->position().toPoint());
    m_gestureStarted = false;
    m_pressGlobal = event->globalPosition().toPoint();
    // From the press itself: the place Qt keeps can be stale after the window manager has
    // reported another window's map.
    m_pressGeometry = QRect(m_pressGlobal - event->position().toPoint(), size());
}

void CMemoWnd::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    if (event->buttons() == Qt::NoButton) {
        PointerMoved(global);
        static const Qt::CursorShape shapes[16] = { Qt::ArrowCursor, Qt::SizeHorCursor, Qt::SizeVerCursor,
            Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::ArrowCursor, Qt::SizeBDiagCursor, Qt::ArrowCursor,
            Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::ArrowCursor, Qt::ArrowCursor, Qt::SizeFDiagCursor,
            Qt::ArrowCursor, Qt::ArrowCursor, Qt::ArrowCursor };
        const int hit = HitTest(event->position().toPoint());
        setCursor(hit == Caption ? Qt::ArrowCursor : shapes[hit & 15]);
        return;
    }
    if (!(event->buttons() & Qt::LeftButton) || m_gesture == EdgeNone)
        return;
    const QPoint delta = global - m_pressGlobal;
    if (!m_gestureStarted) {
        if (delta.manhattanLength() < 2)
            return; // a click, not a drag
        m_gestureStarted = true;
    }
    if (m_gesture == Caption) {
        move(m_pressGeometry.topLeft() + delta);
        return;
    }
    int l = m_pressGeometry.x(), t = m_pressGeometry.y();
    int r = l + m_pressGeometry.width(), b = t + m_pressGeometry.height();
    if (m_gesture & EdgeLeft)
        l = std::min(l + delta.x(), r - kMinSize);
    if (m_gesture & EdgeRight)
        r = std::max(r + delta.x(), l + kMinSize);
    if (m_gesture & EdgeTop)
        t = std::min(t + delta.y(), b - kMinSize);
    if (m_gesture & EdgeBottom)
        b = std::max(b + delta.y(), t + kMinSize);
    setGeometry(l, t, r - l, b - t);
    LayoutChildren();
}

void CMemoWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool ended = m_gesture != EdgeNone && m_gestureStarted;
    m_gesture = EdgeNone;
    m_gestureStarted = false;
    if (ended)
        OnExitSizeMove();
}

void CMemoWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_gesture = EdgeNone;
    // Body or band, locked or not: a double click edits the note unless a dialog is open.
    if (!g_doc.bBusy)
        OnCommand(ID_MEMO_EDIT);
}

void CMemoWnd::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && (mods & Qt::ControlModifier)) {
        FocusNeighbour(key == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
        return;
    }
    if (key == Qt::Key_Menu || (key == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
        ShowMemoMenu(mapToGlobal(ClientRect().topLeft()));
        return;
    }
    QWidget::keyPressEvent(event);
}

void CMemoWnd::FocusNeighbour(bool forward)
{
    std::vector<CMemoWnd*> shown;
    for (CMemo* m : g_model.memoList)
        if (CMemoWnd* w = WindowOf(m); w && w->isVisible())
            shown.push_back(w);
    const auto at = std::find(shown.begin(), shown.end(), this);
    if (shown.size() < 2 || at == shown.end())
        return;
    const std::size_t i = static_cast<std::size_t>(at - shown.begin());
    CMemoWnd* next = shown[(i + (forward ? 1 : shown.size() - 1)) % shown.size()];
    if (next->m_memo.m_zOrder != 2)
        RaiseWindow(next);
    next->activateWindow();
    next->setFocus(Qt::TabFocusReason);
}

void CMemoWnd::ShowMemoMenu(const QPoint& globalPos)
{
    if (g_doc.bBusy)
        return;
    QPointer<CMemoWnd> self(this);
    int id = 0;
    {
        QMenu* menu = CreateMemoMenu(this);
        UpdateMenuCommandsOnShow(menu, *this);
        if (QAction* chosen = menu->exec(globalPos))
            id = chosen->data().toInt();
        delete menu;
    }
    // The commands come after the menu is gone, as they may remove this note.
    if (self && id)
        OnCommand(id);
}

void CMemoWnd::OnInitMenuPopup(QMenu* menu)
{
    UpdateMenuCommands(menu, *this);
}

// A command acts on the note itself (run) or, through the program, on every note (onHost).
struct CMemoWnd::CommandEntry {
    int id;
    void (*run)(CMemoWnd& w, int id);
    void (*onHost)(IMemoHost& host, CMemoWnd& w, int id);
};

const CMemoWnd::CommandEntry* CMemoWnd::FindCommand(int id)
{
    static const CommandEntry table[] = {
        { ID_MEMO_SECRET,
            [](CMemoWnd& w, int) {
                w.m_memo.m_secret = !w.m_memo.m_secret;
                NotifyMemoSecretChanged(&w);
                if (w.m_memo.m_secret)
                    w.hide();
                g_model.bModified = 1;
            },
            nullptr },
        { ID_MEMO_LOCK,
            [](CMemoWnd& w, int) {
                w.m_memo.m_locked = !w.m_memo.m_locked;
                g_model.bModified = 1;
            },
            nullptr },
        { ID_MEMO_AUTOSIZE,
            [](CMemoWnd& w, int) {
                w.m_memo.m_autoSize = !w.m_memo.m_autoSize;
                if (w.m_memo.m_autoSize)
                    w.AutoSize();
                g_model.bModified = 1;
            },
            nullptr },
        { ID_MEMO_HIDE, [](CMemoWnd& w, int) { w.hide(); }, nullptr },
        { ID_MEMO_TOPMOST,
            [](CMemoWnd& w, int) {
                w.m_memo.m_zOrder = w.m_memo.m_zOrder == 1 ? 0 : 1;
                SetWindowLayer(&w, w.m_memo.m_zOrder);
                if (w.m_memo.m_zOrder != 1)
                    RaiseTopmostMemos();
                g_model.bModified = 1;
            },
            nullptr },
        { ID_MEMO_DESKTOP,
            [](CMemoWnd& w, int) {
                w.m_memo.m_zOrder = w.m_memo.m_zOrder == 2 ? 0 : 2;
                if (w.m_memo.m_zOrder == 2) {
                    w.m_allowZOrder = 1;
                    SetWindowLayer(&w, 2);
                    w.m_allowZOrder = 0;
                    RaiseTopmostMemos();
                } else {
                    SetWindowLayer(&w, 0);
                }
                g_model.bModified = 1;
            },
            nullptr },
        { ID_MEMO_DUPLICATE, [](CMemoWnd& w, int) { DuplicateMemo(&w); }, nullptr },
        { ID_MEMO_APPENDCLIP, [](CMemoWnd& w, int) { AppendFromClipboard(&w); }, nullptr },
        { ID_MEMO_FRAME, [](CMemoWnd& w, int) { ChangeFrame(&w); }, nullptr },
        { ID_MEMO_COLOR, [](CMemoWnd& w, int) { ChangeColors(&w); }, nullptr },
        { ID_MEMO_FONT, [](CMemoWnd& w, int) { ChangeFont(&w); }, nullptr },
        { ID_MEMO_SPACE, [](CMemoWnd& w, int) { ChangeSpacing(&w); }, nullptr },
        { ID_MEMO_DELLOG, [](CMemoWnd& w, int) { DeleteMemo(&w, true); }, nullptr },
        { ID_MEMO_DISCARD, [](CMemoWnd& w, int) { DeleteMemo(&w, false); }, nullptr },
        { ID_MEMO_COPYCLIP, [](CMemoWnd& w, int) { CopyToClipboard(&w, false); }, nullptr },
        { ID_MEMO_ADDCLIP, [](CMemoWnd& w, int) { CopyToClipboard(&w, true); }, nullptr },
        { ID_MEMO_URL, [](CMemoWnd& w, int) { OpenUrl(&w); }, nullptr },
        { ID_MEMO_ADDSTYLE, [](CMemoWnd& w, int) { RegisterStyle(&w); }, nullptr },
        { ID_HELP, [](CMemoWnd&, int) { OpenHelpPage(QString::fromLatin1(HelpPage::kNotes)); }, nullptr },
        { ID_CONTEXT_HELP, [](CMemoWnd&, int) { OpenContextHelp(); }, nullptr },
        { ID_MEMO_NEW, nullptr, [](IMemoHost& h, CMemoWnd&, int) { h.EditMemo(nullptr); } },
        { ID_MEMO_FROMCLIP, nullptr, [](IMemoHost& h, CMemoWnd&, int) { h.CreateFromClipboard(); } },
        { ID_MEMO_EDIT, nullptr, [](IMemoHost& h, CMemoWnd& w, int) { h.EditMemo(&w.m_memo); } },
        { ID_ARRANGE_LEFT, nullptr, [](IMemoHost& h, CMemoWnd&, int id) { h.ArrangeMemos(id); } },
        { ID_ARRANGE_RIGHT, nullptr, [](IMemoHost& h, CMemoWnd&, int id) { h.ArrangeMemos(id); } },
        { ID_FIX_ALL, nullptr, [](IMemoHost& h, CMemoWnd&, int id) { h.FixAllMemos(id); } },
        { ID_UNFIX_ALL, nullptr, [](IMemoHost& h, CMemoWnd&, int id) { h.FixAllMemos(id); } },
        { ID_SHOW_NORMAL, nullptr, [](IMemoHost& h, CMemoWnd&, int id) { h.ShowMemos(id); } },
        { ID_HIDE_ALL, nullptr, [](IMemoHost& h, CMemoWnd&, int id) { h.ShowMemos(id); } },
        { ID_SHOW_SECRET, nullptr, [](IMemoHost& h, CMemoWnd&, int id) { h.ShowMemos(id); } },
        { ID_HIDE_SECRET, nullptr, [](IMemoHost& h, CMemoWnd&, int id) { h.ShowMemos(id); } },
        { ID_HELP_CONTENTS, nullptr, [](IMemoHost& h, CMemoWnd&, int) { h.PostCommand(ID_DEFAULT_HELP); } },
        { ID_APP_VERSION, nullptr, [](IMemoHost& h, CMemoWnd&, int) { h.ShowVersion(); } },
        { ID_OPTIONS, nullptr, [](IMemoHost& h, CMemoWnd&, int) { h.ShowOptions(); } },
        { ID_APP_EXIT, nullptr, [](IMemoHost& h, CMemoWnd&, int) { h.OnCommand(ID_APP_EXIT); } },
    };
    return FindCommandRow(table, id);
}

bool CMemoWnd::HasCommand(int id) const
{
    return FindCommand(id) != nullptr;
}

bool CMemoWnd::IsCommandEnabled(int id) const
{
    auto count = [](int hidden, int secret, int locked) {
        return g_model.memoList.CountMemos(hidden, secret, locked);
    };
    switch (id) {
    case ID_MEMO_FROMCLIP:
    case ID_MEMO_APPENDCLIP:
    case ID_MEMO_ADDCLIP:
        return ClipboardHasText();
    case ID_ARRANGE_LEFT:
    case ID_ARRANGE_RIGHT:
        return count(0, -1, 0) >= 2;
    case ID_SHOW_NORMAL:
        return count(1, 0, -1) >= 1;
    case ID_HIDE_ALL:
        return count(0, -1, -1) >= 1;
    case ID_FIX_ALL:
        return count(0, -1, 0) >= 1;
    case ID_UNFIX_ALL:
        return count(0, -1, 1) >= 1;
    case ID_SHOW_SECRET:
        return count(1, 1, -1) >= 1;
    case ID_HIDE_SECRET:
        return count(0, 1, -1) >= 1;
    case ID_MEMO_URL:
        return FindUrl(m_memo.m_text);
    default:
        return true;
    }
}

bool CMemoWnd::IsCommandChecked(int id) const
{
    switch (id) {
    case ID_MEMO_SECRET:
        return m_memo.m_secret != 0;
    case ID_MEMO_LOCK:
        return m_memo.m_locked != 0;
    case ID_MEMO_AUTOSIZE:
        return m_memo.m_autoSize != 0;
    case ID_MEMO_TOPMOST:
        return m_memo.m_zOrder == 1;
    case ID_MEMO_DESKTOP:
        return m_memo.m_zOrder == 2;
    default:
        return false;
    }
}

void CMemoWnd::OnCommand(int id)
{
    // Commands act on the note as it really looks, never on a blink phase.
    Blink(false);
    const CommandEntry* e = FindCommand(id);
    if (!e)
        return;
    if (e->run)
        e->run(*this, id);
    else if (IMemoHost* host = MemoHost())
        e->onHost(*host, *this, id);
}

void RaiseTopmostMemos()
{
    for (CMemo* memo : g_model.memoList) {
        if (memo->m_zOrder != 1 || !WindowOf(memo))
            continue;
        SetWindowLayer(WindowOf(memo), 1);
    }
}
