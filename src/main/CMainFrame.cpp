// SPDX-License-Identifier: GPL-3.0-or-later
#include "CMainFrame.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <vector>

#include "CAboutDlg.h"
#include "COptionsSheet.h"
#include "CSearchDlg.h"
#include "CTimeSignal.h"
#include "CTrashDlg.h"
#include "CTrayPresence.h"
#include "TrayMenu.h"
#include "doc/BusyState.h"
#include "doc/DataFiles.h"
#include "doc/ProgramState.h"
#include "edit/CEditFrame.h"
#include "memo/Arrange.h"
#include "memo/CMemoWnd.h"
#include "memo/MemoLinks.h"
#include "memo/MemoLoading.h"
#include "memo/MemoWindows.h"
#include "model/CMemoList.h"
#include "model/CStyleList.h"
#include "model/ModelState.h"
#include "model/Settings.h"
#include "platform/Clipboard.h"
#include "platform/GlobalHotkeys.h"
#include "platform/HelpFiles.h"
#include "platform/MenuTable.h"
#include "platform/PortalShortcuts.h"
#include "platform/WindowActivation.h"
#include "platform/WindowLayer.h"
#include "resource.h"
#include "text/Cp932.h"

static void InitIconResources()
{
    Q_INIT_RESOURCE(fusenpad);
}

namespace {
CMainFrame* s_instance = nullptr;

// The hotkey id of each slot; slot 3's id is no command of its own.
constexpr int kHotKeyIds[4] = { ID_MEMO_NEW, ID_MEMO_FROMCLIP, ID_SHOW_NORMAL, 101 };
// The same four for the desktop portal, with the names the hotkey page gives them.
constexpr const char* kPortalIds[4] = { "new-note", "new-from-clipboard", "show-hide-all", "activate-all" };
constexpr const char* kPortalDescriptions[4] = { QT_TRANSLATE_NOOP("CPPHotKey", "新規作成 - 編集"),
    QT_TRANSLATE_NOOP("CPPHotKey", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞから作成"),
    QT_TRANSLATE_NOOP("CPPHotKey", "全ﾒﾓの表示／非表示"), QT_TRANSLATE_NOOP("CPPHotKey", "全ﾒﾓのｱｸﾃｨﾌﾞ化") };

QIcon ProgramIcon()
{
    QIcon icon;
    for (const char* name : { ":/icons/fusenpad16.png", ":/icons/fusenpad32.png", ":/icons/fusenpad64.png" })
        icon.addFile(QString::fromLatin1(name));
    // The installed hicolor sizes (the desktop entry's icon) give every scale its own picture;
    // the built-in three where the program is not installed.
    return QIcon::fromTheme(QStringLiteral("io.github.fusenpad97.Fusenpad97"), icon);
}
} // namespace

CMainFrame::CMainFrame()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    InitIconResources();
    s_instance = this;
    SetProgramHost(this);
    setObjectName(QStringLiteral("CMainFrame"));
    setWindowTitle(QStringLiteral("Fusenpad"));
    // Every window of the program, the dialogs and the edit windows too, shows its icon.
    QApplication::setWindowIcon(ProgramIcon());
    setWindowIcon(ProgramIcon());
    // The window itself never shows anything: it only carries the taskbar entry.
    setFixedSize(1, 1);
    setWindowOpacity(0.0);
    setAttribute(Qt::WA_QuitOnClose, false);
    StartUserTimeTracking();
    m_tray = new CTrayPresence(windowIcon(), TrayMenu(), this);
    connect(m_tray, &CTrayPresence::activated, this, &CMainFrame::OnTrayNotify);
    connect(m_tray, &CTrayPresence::commandChosen, this, &CMainFrame::OnCommand);
    connect(m_tray, &CTrayPresence::menuAboutToShow, this, &CMainFrame::OnInitMenuPopup);
    m_hotKeys = new GlobalHotkeys(this);
    connect(m_hotKeys, &GlobalHotkeys::Pressed, this, &CMainFrame::OnHotKey);
    if (PortalShortcuts::IsWaylandSession()) {
        // Until the portal answers, and where it has no shortcuts, the key grabs serve.
        m_portal = new PortalShortcuts(this);
        connect(m_portal, &PortalShortcuts::Activated, this, [this](const QString& id) {
            for (int i = 0; i < 4; ++i)
                if (id == QLatin1String(kPortalIds[i]))
                    OnHotKey(kHotKeyIds[i]);
        });
        // The key grabs go only once the portal holds the shortcuts.
        connect(m_portal, &PortalShortcuts::Bound, this, [this] {
            for (int id : kHotKeyIds)
                m_hotKeys->Unregister(id);
        });
        connect(m_portal, &PortalShortcuts::AvailabilityKnown, this, [this] {
            if (m_bDestroyed)
                return;
            HotKeys(kReleaseHotKeys);
            HotKeys(kRegisterHotKeys);
        });
        m_portal->Probe();
    }
    HotKeys(kRegisterHotKeys);
    SetSignalTimer();
    WatchScreens();
}

void CMainFrame::WatchScreens()
{
    const auto watch = [this](QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, &CMainFrame::PlaceMemosOnScreens);
        connect(screen, &QScreen::virtualGeometryChanged, this, &CMainFrame::PlaceMemosOnScreens);
    };
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this, watch](QScreen* screen) {
        watch(screen);
        PlaceMemosOnScreens();
    });
    // The removed screen is still in the list while the signal runs.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this,
        [this] { QTimer::singleShot(0, this, &CMainFrame::PlaceMemosOnScreens); });
}

void CMainFrame::PlaceMemosOnScreens()
{
    CMemoWnd::PlaceAllOnScreens();
}

void CMainFrame::ShowLoadingProgress(std::size_t made, std::size_t total)
{
    m_tray->ShowLoadingProgress(made, total);
}

void CMainFrame::SetFirstStart(bool first)
{
    m_tray->SetFirstStart(first);
}

QSystemTrayIcon* CMainFrame::TrayIcon() const
{
    return m_tray->Icon();
}

CMainFrame::~CMainFrame()
{
    // The icon holds the menu: it goes first.
    delete m_tray;
    delete m_trayMenu;
    if (s_instance == this)
        s_instance = nullptr;
    if (ProgramHost() == this)
        SetProgramHost(nullptr);
}

CMainFrame* CMainFrame::Instance()
{
    return s_instance;
}

bool CMainFrame::PortalHotKeys() const
{
    return m_portal && m_portal->IsAvailable();
}

void CMainFrame::ShowNotice(const QString& text)
{
    m_tray->ShowNotice(text);
    std::fprintf(stderr, "Fusenpad97: %s\n", text.toLocal8Bit().constData());
}

void CMainFrame::HotKeys(int mode)
{
    CSettingsStore* store = SettingsStoreInstance();
    switch (mode) {
    case kRegisterHotKeys:
        if (store)
            LoadHotKeys(*store);
        if (PortalHotKeys()) {
            std::vector<PortalShortcuts::Shortcut> shortcuts;
            for (int i = 0; i < 4; ++i)
                if (Settings::HotKeyFlag[i] != 0 || Settings::HotKeyVKey[i] != 0)
                    shortcuts.push_back({ QLatin1String(kPortalIds[i]),
                        QCoreApplication::translate("CPPHotKey", kPortalDescriptions[i]),
                        PortalShortcuts::TriggerText(Settings::HotKeyFlag[i], Settings::HotKeyVKey[i]) });
            m_portal->Bind(shortcuts);
        }
        // A refused combination simply never fires.
        for (int i = 0; i < 4; ++i)
            if (Settings::HotKeyFlag[i] != 0 || Settings::HotKeyVKey[i] != 0)
                m_hotKeys->Register(kHotKeyIds[i], Settings::HotKeyFlag[i], Settings::HotKeyVKey[i]);
        break;
    case kReleaseHotKeys:
        for (int id : kHotKeyIds)
            m_hotKeys->Unregister(id);
        if (m_portal)
            m_portal->Close();
        break;
    case kSaveHotKeys:
        if (store)
            SaveHotKeys(*store);
        break;
    default:
        break;
    }
}

void CMainFrame::OnHotKey(int id)
{
    // No foreground call: on X the windows an action opens may take the focus by the time
    // stamp of the key press, which the platform layer leaves to Qt. An open dialog comes
    // back first, so that a window the action opens ends above it.
    BringBackModalWindow();
    switch (id) {
    case kHotKeyIds[0]:
        EditMemo(nullptr);
        break;
    case kHotKeyIds[1]:
        CreateFromClipboard();
        break;
    case kHotKeyIds[2]:
        ToggleShowAll();
        break;
    case kHotKeyIds[3]:
        ActivateAllMemos();
        break;
    default:
        break;
    }
}

void CMainFrame::OnTrayNotify(QSystemTrayIcon::ActivationReason reason)
{
    if (g_doc.bBusy) {
        // A minimised or buried dialog would leave the program seemingly stuck.
        BringBackModalWindow();
        return;
    }
    // A double click arrives as a click first; the second press is not a new command. The
    // right button's menu is the icon's context menu, which Qt pops before telling us and
    // hosts with DBusMenu show themselves; a host without it only asks, and gets it here.
    if (reason == QSystemTrayIcon::Trigger)
        RunTaskIconAction();
    else if (reason == QSystemTrayIcon::Context && !TrayMenu()->isVisible())
        ShowTrayMenu();
}

void CMainFrame::RunTaskIconAction()
{
    switch (Settings::TaskIcon) {
    case 0:
        EditMemo(nullptr);
        break;
    case 1:
        CreateFromClipboard();
        break;
    case 2:
        ToggleShowAll();
        break;
    case 3:
        ActivateAllMemos();
        break;
    default:
        break;
    }
}

QMenu* CMainFrame::TrayMenu()
{
    if (!m_trayMenu) {
        m_trayMenu = new QMenu;
        m_trayMenu->setObjectName(QStringLiteral("TrayMenu"));
        m_trayMenu->setAccessibleName(QStringLiteral("ﾀｽｸﾊﾞｰﾒﾆｭｰ"));
        FillMenu(m_trayMenu, TrayMenuTable());
        connect(m_trayMenu, &QMenu::aboutToShow, this, [this] {
            // Tray clicks do nothing while an edit window or a dialog is open; a menu the host
            // shows anyway offers nothing then.
            SetMenuEnabled(m_trayMenu, !g_doc.bBusy);
            if (!g_doc.bBusy)
                OnInitMenuPopup(m_trayMenu);
        });
        // A host may show the menu while busy; its choice then does nothing either.
        connect(m_trayMenu, &QMenu::triggered, this, [this](QAction* action) {
            if (!g_doc.bBusy)
                OnCommand(action->data().toInt());
        });
    }
    return m_trayMenu;
}

void CMainFrame::ShowTrayMenu()
{
    TrayMenu()->popup(QCursor::pos());
}

void CMainFrame::SetMenuEnabled(QMenu* menu, bool enabled)
{
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        if (QMenu* sub = a->menu())
            SetMenuEnabled(sub, enabled);
        else
            a->setEnabled(enabled);
    }
}

void CMainFrame::OnInitMenuPopup(QMenu* menu)
{
    UpdateMenuCommands(menu, *this);
}

struct CMainFrame::CommandEntry {
    int id;
    void (*run)(CMainFrame& f, int id);
};

const CMainFrame::CommandEntry* CMainFrame::FindCommand(int id)
{
    static const CommandEntry table[] = {
        { ID_MEMO_NEW, [](CMainFrame& f, int) { f.EditMemo(nullptr); } },
        { ID_MEMO_FROMCLIP, [](CMainFrame& f, int) { f.CreateFromClipboard(); } },
        { ID_SHOW_NORMAL, [](CMainFrame& f, int id) { f.ShowMemos(id); } },
        { ID_HIDE_ALL, [](CMainFrame& f, int id) { f.ShowMemos(id); } },
        { ID_SHOW_SECRET, [](CMainFrame& f, int id) { f.ShowMemos(id); } },
        { ID_HIDE_SECRET, [](CMainFrame& f, int id) { f.ShowMemos(id); } },
        { ID_FIX_ALL, [](CMainFrame& f, int id) { f.FixAllMemos(id); } },
        { ID_UNFIX_ALL, [](CMainFrame& f, int id) { f.FixAllMemos(id); } },
        { ID_ARRANGE_LEFT, [](CMainFrame& f, int id) { f.ArrangeMemos(id); } },
        { ID_ARRANGE_RIGHT, [](CMainFrame& f, int id) { f.ArrangeMemos(id); } },
        { ID_APP_VERSION, [](CMainFrame& f, int) { f.ShowVersion(); } },
        { ID_MEMO_SEARCH,
            [](CMainFrame& f, int) {
                if (CMemoWnd* found = RunSearchDialog(&f))
                    f.EditMemo(&found->m_memo);
            } },
        { ID_MEMO_RESTORE, [](CMainFrame& f, int) { RunTrashDialog(&f); } },
        { ID_OPTIONS, [](CMainFrame& f, int) { f.ShowOptions(); } },
        { ID_APP_EXIT, [](CMainFrame& f, int) { f.RequestExit(); } },
        { ID_HELP_INDEX, [](CMainFrame&, int) { OpenHelpPage(QString::fromLatin1(HelpPage::kContents)); } },
        { ID_DEFAULT_HELP, [](CMainFrame&, int) { OpenHelpPage(QString::fromLatin1(HelpPage::kContents)); } },
        // The main frame has no window of its own: the help is that of the window in front.
        { ID_HELP, [](CMainFrame&, int) { OpenHelpPage(HelpPageOfWindow(QApplication::activeWindow())); } },
        { ID_CONTEXT_HELP, [](CMainFrame&, int) { OpenContextHelp(); } },
    };
    return FindCommandRow(table, id);
}

bool CMainFrame::HasCommand(int id) const
{
    return FindCommand(id) != nullptr;
}

bool CMainFrame::IsCommandEnabled(int id) const
{
    switch (id) {
    case ID_MEMO_FROMCLIP:
        return ClipboardHasText();
    case ID_SHOW_NORMAL:
        return g_model.memoList.CountMemos(1, 0, -1) > 0;
    case ID_SHOW_SECRET:
        return g_model.memoList.CountMemos(1, 1, -1) > 0;
    default:
        return true;
    }
}

bool CMainFrame::IsCommandChecked(int) const
{
    return false;
}

void CMainFrame::OnCommand(int id)
{
    if (const CommandEntry* e = FindCommand(id))
        e->run(*this, id);
}

void CMainFrame::PostCommand(int id)
{
    QMetaObject::invokeMethod(
        this, [this, id] { OnCommand(id); }, Qt::QueuedConnection);
}

void CMainFrame::EditMemo(CMemo* memo)
{
    if (!memo) {
        memo = g_model.styleList.PrepareNewMemo();
        memo->m_size = CMemoWnd::ClampToScreen(memo->m_size);
        SetNewMemoPos(memo);
    } else if (CMemoWnd* window = WindowOf(memo)) {
        // Opening the note for editing acknowledges its alarm.
        window->Blink(false);
    }
    // Not a child window of the main frame: the options sheet, modal to the main frame only,
    // must not block an edit window opened meanwhile (by a hotkey). The window holds
    // g_doc.bBusy until it closes.
    auto* frame = new CEditFrame(memo, nullptr);
    frame->show();
    ActivateForUser(frame);
}

void CMainFrame::CreateFromClipboard()
{
    if (!ClipboardHasText())
        return;
    CMemo memo;
    memo.Copy(*g_model.styleList.PrepareNewMemo());
    memo.m_size = CMemoWnd::ClampToScreen(memo.m_size);
    SetNewMemoPos(&memo);
    std::string text;
    if (!GetClipboardText(text))
        return;
    memo.m_text = cp932::TrimRight(text);
    memo.m_updated = COleDateTime::GetCurrentTime();
    new CMemoWnd(&memo);
    if (Settings::SortNew)
        ArrangeMemos(Settings::SortPos ? ID_ARRANGE_RIGHT : ID_ARRANGE_LEFT);
    // Set before the save: if it fails, the next save or the exit still writes the note.
    g_model.bModified = 1;
    SaveMemoFile();
}

void CMainFrame::SetNewMemoPos(CMemo* memo)
{
    if (Settings::SortNew && g_model.memoList.CountMemos(0, -1, 0) > 0)
        memo->m_pos = { 0, 32767 };
    else
        memo->m_pos = { 80, 80 };
}

void CMainFrame::ShowMemos(int id)
{
    // Showing a note may change the list (never here), so walk a snapshot of the windows.
    std::vector<CMemoWnd*> windows;
    for (CMemo* m : g_model.memoList)
        if (CMemoWnd* w = WindowOf(m))
            windows.push_back(w);
    for (CMemoWnd* w : windows) {
        const bool visible = w->isVisible();
        const bool secret = w->m_memo.m_secret != 0;
        switch (id) {
        case ID_SHOW_NORMAL:
            if (!visible && !secret)
                w->show();
            break;
        case ID_HIDE_ALL:
            if (visible)
                w->hide();
            break;
        case ID_SHOW_SECRET:
            if (!visible && secret)
                w->show();
            break;
        case ID_HIDE_SECRET:
            if (visible && secret)
                w->hide();
            break;
        default:
            break;
        }
    }
}

void CMainFrame::ToggleShowAll()
{
    m_bShowAll = m_bShowAll ? 0 : 1;
    ShowMemos(m_bShowAll ? ID_SHOW_NORMAL : ID_HIDE_ALL);
}

void CMainFrame::FixAllMemos(int id)
{
    for (CMemo* m : g_model.memoList)
        if (const CMemoWnd* w = WindowOf(m); w && w->isVisible())
            m->m_locked = id == ID_FIX_ALL ? 1 : 0;
    g_model.bModified = 1;
}

void CMainFrame::ActivateAllMemos()
{
    for (CMemo* m : g_model.memoList) {
        CMemoWnd* w = WindowOf(m);
        if (m->m_zOrder != 0 || !w)
            continue;
        w->raise();
        if (w->isVisible())
            w->activateWindow();
    }
}

void CMainFrame::ArrangeMemos(int id)
{
    ::ArrangeMemos(id);
}

void CMainFrame::ShowOptions()
{
    RunOptionsSheet(this);
}

void CMainFrame::ShowVersion()
{
    RunVersionDialog(this);
}

void CMainFrame::SetSignalTimer()
{
    CTimeSignal::Instance().SetSignalTimer();
}

void CMainFrame::ShowTaskbarEntry(bool on)
{
    m_bTaskbarEntry = on;
    if (on)
        showMinimized();
    else
        hide();
}

void CMainFrame::ShowOnAllDesktops(bool all)
{
    // Hidden notes take the setting when they are shown next.
    for (CMemo* m : g_model.memoList)
        if (CMemoWnd* w = WindowOf(m); w && w->isVisible())
            SetOnAllDesktops(w, all);
}

void CMainFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Restoring the entry from the taskbar brings back nothing but the entry.
    if (event->type() == QEvent::WindowStateChange && m_bTaskbarEntry && isVisible() && !isMinimized())
        QTimer::singleShot(0, this, [this] {
            if (m_bTaskbarEntry && isVisible())
                showMinimized();
        });
}

void CMainFrame::RequestExit()
{
    QMetaObject::invokeMethod(this, &CMainFrame::DestroyWindow, Qt::QueuedConnection);
}

void CMainFrame::DestroyWindow()
{
    // Ending the event loops from inside a dialog or a menu returns into the event delivery
    // of a menu that is gone: they close first, and the exit runs once they have unwound.
    if (!m_bDestroyed && m_exitDeferrals < 3
        && (QApplication::activeModalWidget() || QApplication::activePopupWidget())) {
        ++m_exitDeferrals;
        while (QWidget* popup = QApplication::activePopupWidget())
            if (!popup->close())
                break;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible() && dialog->isModal())
                dialog->reject();
        RequestExit();
        return;
    }
    if (!m_bDestroyed) {
        // A move the window manager reported a moment ago is the note's place too.
        CMemoWnd::TakePendingMoves();
        // Notes kept nowhere: an exit the user asked for is called off, so that space can be made.
        if (g_model.bModified && !SaveMemoFileAtExit() && !g_doc.bUnattendedExit)
            return;
        m_bDestroyed = true;
        CTimeSignal::Instance().Stop();
        m_tray->End();
        HotKeys(kReleaseHotKeys);
        // The notes not made yet were in the save; none is made after it.
        StopLoadingMemos();
        RemoveShortcutFile();
        // An edit window still open (a signal or the session's end) goes without saving.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* edit = qobject_cast<CEditFrame*>(w))
                edit->close();
        m_bTaskbarEntry = false;
        m_tray->CloseFallbackWnd();
        hide();
        QCoreApplication::exit(0);
    }
    // Each window torn down costs round trips and a shared-memory release; the X server
    // drops them all at once when the connection closes.
    if (m_bNotesEndWithProcess)
        return;
    // A note whose menu or dialog is still open has its handler on the stack: it goes once
    // the event loops have unwound, or when this is called again outside them.
    const bool nested = QApplication::activeModalWidget() || QApplication::activePopupWidget();
    std::vector<CMemoWnd*> windows;
    for (CMemo* m : g_model.memoList)
        if (CMemoWnd* w = WindowOf(m))
            windows.push_back(w);
    for (CMemoWnd* w : windows) {
        if (nested) {
            w->hide();
            w->deleteLater();
        } else {
            delete w;
        }
    }
}
