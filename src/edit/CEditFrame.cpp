// SPDX-License-Identifier: GPL-3.0-or-later
#include "CEditFrame.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include "CAlarmBar.h"
#include "CCalendar.h"
#include "CEditViewEX.h"
#include "CInputBar.h"
#include "CStyleEditDlg.h"
#include "CStyleToolBar.h"
#include "DockGrip.h"
#include "EditIcons.h"
#include "EditMenu.h"
#include "EditPrompts.h"
#include "PhraseFile.h"
#include "ToolBarStyle.h"
#include "doc/BusyState.h"
#include "doc/DataFiles.h"
#include "doc/DataSync.h"
#include "doc/IProgramHost.h"
#include "memo/Arrange.h"
#include "memo/MemoWindows.h"
#include "model/CMemoList.h"
#include "model/CMemoStl.h"
#include "model/ModelState.h"
#include "model/Settings.h"
#include "platform/Codec.h"
#include "platform/HelpFiles.h"
#include "platform/InputMethod.h"
#include "platform/KeyboardState.h"
#include "platform/MessageBox.h"
#include "resource.h"
#include "text/Cp932.h"
#include "text/DateFormat.h"
#include "text/DateParser.h"

namespace {

// Edits a copy of a note, m_memo, and hands it to a memo window only on saving. Menus, toolbars,
// shortcuts and the alarm box all reach OnCommand, which checks that the command is enabled, runs
// its table row and refreshes the shown states. SaveMemo checks the date, collects style and text,
// then updates the edited window or creates one. The constructor's order counts: BuildMenu fills
// m_actions, BuildBars takes its buttons from there, and RestoreBarState needs the finished bars.
// The busy guard lasts until the window closes.
constexpr const char* kSection = "EditWindow";

bool IsTrailingBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

QString TrimTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && IsTrailingBlank(text.at(end - 1)))
        --end;
    return text.left(end);
}

// The same on CP932 bytes: none of these bytes can be the second byte of a character.
std::string TrimTrailingBlanks(const std::string& text)
{
    // Second bytes start at 0x40, above all six blanks, so stepping back byte by byte cannot cut a
    // character in half.
    std::size_t end = text.size();
    while (end > 0) {
        const char c = text[end - 1];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f')
            break;
        --end;
    }
    return text.substr(0, end);
}

// A toolbar button is named by its command alone: the menu text without the mnemonic, the tab
// and the shortcut; the shortcut goes into the description.
void NameToolButtons(QToolBar* bar)
{
    // Matches a bracketed mnemonic at the end: "保存(&S)" becomes "保存". A mnemonic inside the word,
    // as in "&Save", loses only its ampersand further down.
    static const QRegularExpression mnemonic(QStringLiteral("\\(&?[A-Za-z0-9]\\)$"));
    for (QAction* a : bar->actions()) {
        QWidget* button = bar->widgetForAction(a);
        if (a->isSeparator() || !qobject_cast<QToolButton*>(button))
            continue;
        QString name = a->text().section(QLatin1Char('\t'), 0, 0).trimmed();
        name.remove(mnemonic);
        name.remove(QLatin1Char('&'));
        button->setAccessibleName(name.trimmed());
        QString keys = a->shortcut().toString(QKeySequence::NativeText);
        if (keys.isEmpty()) // a key the editor handles itself, shown in the menu text
            keys = a->text().section(QLatin1Char('\t'), 1).trimmed();
        button->setAccessibleDescription(
            keys.isEmpty() ? a->statusTip() : QStringLiteral("%1 (%2)").arg(a->statusTip(), keys));
    }
}

void PostToMainFrame(int id)
{
    // Without a host the command is dropped.
    if (IProgramHost* host = ProgramHost())
        host->PostCommand(id);
}

} // namespace

CEditFrame::CEditFrame(const CMemo* memo, QWidget* parent)
    : QMainWindow(parent)
    , m_wndView(new CEditViewEX(this))
    , m_wndToolBar(new CStyleToolBar(this))
    , m_wndEditBar(new QToolBar(this))
    , m_wndAlarmBar(new CAlarmBar)
    , m_wndInputBar(new CInputBar)
    , m_alarmDock(new QDockWidget(tr("ｱﾗｰﾑ"), this))
    , m_inputDock(new QDockWidget(tr("入力支援"), this))
    , m_idleLabel(new QLabel(EditIdleText()))
    , m_busy(std::make_unique<CBusyGuard>())
{
    if (memo)
        m_memo.Copy(*memo);
    // Without a memo, or when no window is found for it, this stays null and SaveMemo creates a
    // new note.
    m_pEditMemoWnd = memo ? WindowOf(memo) : nullptr;
    // SaveMemo needs both: the pointer tells that a window was being edited, the guard whether it
    // still exists.
    m_editMemoGuard = m_pEditMemoWnd;
    if (m_pEditMemoWnd) {
        m_editedRecord = &m_pEditMemoWnd->m_memo;
        MarkBeingEdited(m_editedRecord, true);
    }

    // Closing deletes the frame, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("EditFrame"));
    setWindowTitle(tr("編集"));
    ApplyStoredPlacement();
    SetHelpPage(this, QString::fromLatin1(HelpPage::kEdit));
    SetHelpPage(m_wndAlarmBar, QString::fromLatin1(HelpPage::kAlarmBar));
    SetHelpPage(m_alarmDock, QString::fromLatin1(HelpPage::kAlarmBar));
    SetHelpPage(m_wndInputBar, QString::fromLatin1(HelpPage::kInputBar));
    SetHelpPage(m_inputDock, QString::fromLatin1(HelpPage::kInputBar));
    SetHelpPage(m_wndInputBar->m_calendar, QString::fromLatin1(HelpPage::kCalendar));

    setCentralWidget(m_wndView);
    m_wndView->setAccessibleName(tr("本文"));
    BuildMenu();
    BuildBars();
    BuildStatusBar();
    RestoreBarState();
    m_wndView->setFocus();

    if (m_pEditMemoWnd) {
        // SaveMemo trims trailing blanks, so the added line break does not pile up from one edit
        // to the next.
        m_wndView->SetText(m_memo.m_text + "\r\n");
        setWindowTitle(tr("編集 - ") + FromCp932(FormatDate(m_memo.m_updated, kTimeStampFormat)));
    }
    // g_neverDate stands for no date and leaves the field empty; ValidateSchedule turns an empty
    // field back into it.
    if (!(m_memo.m_scheduled == g_neverDate))
        m_wndAlarmBar->m_date->setText(FromCp932(FormatDate(m_memo.m_scheduled, kAlarmFieldFormat)));
    m_wndAlarmBar->SetAlarmCheck(m_memo.m_alarm != 0);
    LoadPhrases();

    connect(m_wndView, &CEditViewEX::commandStateChanged, this, [this] { OnInitMenuPopup(nullptr); });
    // Installed on the application to see keys whichever widget has the focus. The destructor has
    // to remove it again.
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusObjectChanged, this, &CEditFrame::SetImeOnOpen);
    OnInitMenuPopup(nullptr);
}

CEditFrame::~CEditFrame()
{
    if (m_editedRecord)
        MarkBeingEdited(m_editedRecord, false);
    // The children go after this part of the object: their last signals must not reach it.
    qApp->removeEventFilter(this);
    // ~QWidget clears the focus, which makes the application emit focusObjectChanged.
    qApp->disconnect(this);
    // The handlers use members such as m_actions, which are destroyed before the base class
    // deletes the children.
    for (QObject* child : std::initializer_list<QObject*> {
             m_wndView, m_wndToolBar, m_wndEditBar, m_alarmDock, m_inputDock, m_wndAlarmBar, m_wndInputBar })
        child->disconnect(this);
}

void CEditFrame::ApplyStoredPlacement()
{
    WindowRect r;
    if (CSettingsStore* store = SettingsStoreInstance())
        r = LoadWindowRect(*store, kSection);
    // A rectangle without area cannot hold the window either.
    if (r.IsEmpty())
        r = WindowRect { 100, 100, 600, 518 };
    // Right and bottom lie just outside the rectangle, so the default gives 500 by 418.
    m_outer = QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    move(m_outer.topLeft());
    resize(m_outer.size());
    // Until the margins are known, the outer size is used for the inside as well; FitOuterSize
    // corrects that once.
    m_fitPending = true;
}

// The stored size is the outer one; the frame's margins are known only once the window
// manager has framed the window.
void CEditFrame::FitOuterSize()
{
    if (!m_fitPending || !windowHandle() || isMaximized() || isMinimized())
        return;
    const QMargins m = windowHandle()->frameMargins();
    // No margins yet means the window is not framed. The flag stays set, and the next show, move,
    // resize or activation tries again.
    if (m.isNull())
        return;
    // Cleared before resizing and moving, because both send events that lead back here.
    m_fitPending = false;
    // With margins of 4 at the left, right and bottom and 30 at the top, 500 by 418 outside leaves
    // 492 by 384 inside. The position needs no correction, since move() counts from the frame.
    resize(m_outer.width() - m.left() - m.right(), m_outer.height() - m.top() - m.bottom());
    move(m_outer.topLeft());
}

void CEditFrame::BuildMenu()
{
    for (const MenuEntry& popup : EditMenuTable()) {
        QMenu* menu = menuBar()->addMenu(QCoreApplication::translate("Menu", popup.text));
        FillMenu(menu, popup.children);
        // Refreshed just before the menu opens, so its items show the current state.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { OnInitMenuPopup(menu); });
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            const int id = a->data().toInt();
            m_actions.insert(id, a);
            const QString prompt = EditPromptText(id);
            const QString tip = ToolTipPart(prompt);
            a->setStatusTip(StatusPromptPart(prompt));
            // An entry without a tooltip of its own shows its menu text up to the tab, without the
            // shortcut.
            a->setToolTip(tip.isEmpty() ? a->text().section(QLatin1Char('\t'), 0, 0) : tip);
            a->setShortcuts(EditAccelKeys(id));
            a->setShortcutContext(Qt::WindowShortcut);
            a->setIcon(EditToolbarIcon(id));
            a->setIconVisibleInMenu(false);
            // Added to the frame as well, so the shortcut does not depend on the menu.
            addAction(a);
            connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
        }
    }
    // The framework's help keys have no menu item here.
    for (int id : { ID_HELP, ID_CONTEXT_HELP }) {
        auto* a = new QAction(this);
        a->setData(id);
        a->setShortcuts(EditAccelKeys(id));
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        m_actions.insert(id, a);
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
    }
}

void CEditFrame::BuildBars()
{
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);

    m_wndToolBar->Create(m_memo.GetBackColor(), m_memo.m_textColor,
        { m_actions.value(ID_STYLE_EDIT), nullptr, m_actions.value(ID_EDIT_SAVE),
            m_actions.value(ID_EDIT_CONTINUE), m_actions.value(ID_EDIT_QUIT), nullptr,
            m_actions.value(ID_VIEW_ALARMBAR), m_actions.value(ID_VIEW_INPUTBAR) });
    connect(&*m_wndToolBar->m_wndStyleCombo, &QComboBox::currentIndexChanged, this,
        &CEditFrame::OnStyleSelChange);

    // The stored layout finds toolbars and docks by their object names. Changing a name makes
    // restoreState lose that bar's place.
    m_wndEditBar->setObjectName(QStringLiteral("bar%1").arg(ID_VIEW_EDITBAR));
    m_wndEditBar->setWindowTitle(tr("編集"));
    m_wndEditBar->setIconSize(QSize(16, 15));
    m_wndEditBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_wndEditBar->addAction(m_actions.value(ID_EDIT_UNDO));
    m_wndEditBar->addSeparator();
    for (int id : { ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_CLEAR })
        m_wndEditBar->addAction(m_actions.value(id));
    m_wndEditBar->addSeparator();
    m_wndEditBar->addAction(m_actions.value(ID_EDIT_SELECT_ALL));
    MakeToolBarCompact(m_wndEditBar);

    m_alarmDock->setObjectName(QStringLiteral("bar%1").arg(ID_VIEW_ALARMBAR));
    m_alarmDock->setWidget(m_wndAlarmBar);
    m_alarmDock->setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    m_alarmDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
        | QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetVerticalTitleBar);
    m_alarmDock->setTitleBarWidget(new DockGrip(m_alarmDock));
    connect(m_wndAlarmBar, &CAlarmBar::command, this, &CEditFrame::OnCommand);

    m_inputDock->setObjectName(QStringLiteral("bar%1").arg(ID_VIEW_INPUTBAR));
    m_inputDock->setWidget(m_wndInputBar);
    m_inputDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_inputDock->setFeatures(
        QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    m_inputDock->setTitleBarWidget(new DockGrip(m_inputDock));
    // The text replaces the selection, and the focus returns to the editor so that typing can go
    // on there.
    connect(m_wndInputBar, &CInputBar::insertText, this, [this](const QString& text) {
        m_wndView->ReplaceSel(text);
        m_wndView->setFocus();
    });
    connect(m_wndInputBar, &CInputBar::focusEditor, this, [this] { m_wndView->setFocus(); });
    connect(m_wndInputBar, &CInputBar::prompt, this, &CEditFrame::ShowPrompt);

    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
    addToolBar(Qt::TopToolBarArea, m_wndEditBar); // same row, right of the main toolbar
    addDockWidget(Qt::BottomDockWidgetArea, m_alarmDock);
    addDockWidget(Qt::RightDockWidgetArea, m_inputDock);

    NameToolButtons(m_wndToolBar);
    NameToolButtons(m_wndEditBar);
    // A bar can also be hidden without its menu command, for example from the context menu of the
    // main window, and the check marks have to follow that too.
    for (QWidget* bar : std::initializer_list<QWidget*> { m_wndToolBar, m_wndEditBar })
        connect(static_cast<QToolBar*>(bar), &QToolBar::visibilityChanged, this,
            [this] { OnInitMenuPopup(nullptr); });
    for (QDockWidget* dock : { m_alarmDock, m_inputDock })
        connect(dock, &QDockWidget::visibilityChanged, this, [this] { OnInitMenuPopup(nullptr); });
}

void CEditFrame::BuildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("bar%1").arg(ID_VIEW_STATUS_BAR));
    m_idleLabel->setObjectName(QStringLiteral("messagePane"));
    // An ordinary widget, which a temporary message covers; the indicator panes are permanent
    // widgets and stay visible beside it.
    bar->addWidget(m_idleLabel, 1);
    const struct {
        int id;
        const char* text;
    } panes[] = {
        { ID_INDICATOR_KANA, QT_TR_NOOP("ｶﾅ") },
        { ID_INDICATOR_CAPS, "CAP" },
        { ID_INDICATOR_NUM, "NUM" },
        { ID_INDICATOR_SCRL, "SCRL" },
    };
    for (const auto& p : panes) {
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("ctl%1").arg(p.id));
        // Kept apart from the label's text, which UpdateIndicators empties while the lock is off.
        label->setProperty("indicatorText", tr(p.text));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        // The width is held for the full text, so the panes do not jump when one goes empty.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(tr(p.text)) + 8);
        bar->addPermanentWidget(label);
        m_indicators.insert(p.id, label);
    }
    UpdateIndicators();
}

QLabel* CEditFrame::IndicatorPane(int id) const
{
    return m_indicators.value(id);
}

void CEditFrame::UpdateIndicators()
{
    // Asked for afresh at key events and activation, as a lock can change while another window is
    // active.
    const KeyboardLocks locks = QueryKeyboardLocks();
    const std::pair<int, bool> states[] = {
        { ID_INDICATOR_KANA, locks.kana },
        { ID_INDICATOR_CAPS, locks.caps },
        { ID_INDICATOR_NUM, locks.num },
        { ID_INDICATOR_SCRL, locks.scroll },
    };
    for (const auto& [id, on] : states) {
        QLabel* label = m_indicators.value(id);
        label->setText(on ? label->property("indicatorText").toString() : QString());
    }
}

void CEditFrame::ShowPrompt(const QString& text)
{
    // Clearing the message brings the idle text back.
    if (text.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(text);
}

void CEditFrame::RestoreBarState()
{
    CSettingsStore* store = SettingsStoreInstance();
    if (!store)
        return;
    std::string hex;
    // The layout is stored as the hex digits of saveState(). A missing or empty entry keeps the
    // arrangement made by BuildBars.
    if (store->ReadString(kSection, "BarState", hex) && !hex.empty())
        restoreState(QByteArray::fromHex(QByteArray::fromStdString(hex)));
    // The main window's state does not cover the status bar, so it has an entry of its own.
    // Without one the bar is left as it is.
    int status = 1;
    if (store->ReadInt(kSection, "StatusBar", status))
        statusBar()->setVisible(status != 0);
}

void CEditFrame::SaveBarState()
{
    CSettingsStore* store = SettingsStoreInstance();
    if (!store)
        return;
    store->WriteString(kSection, "BarState", saveState().toHex().toStdString());
    store->WriteInt(kSection, "StatusBar", statusBar()->isHidden() ? 0 : 1);
}

void CEditFrame::LoadPhrases()
{
    m_wndInputBar->LoadPhrases(DataFilePath(kPhraseFileName));
}

void CEditFrame::FillStyleCombo()
{
    m_wndToolBar->FillStyleCombo();
    // Another edit window's box may point to a style the dialog has just deleted.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The other edit windows share the style list, so their boxes are refreshed along with
        // this one.
        auto* other = qobject_cast<CEditFrame*>(w);
        if (other && other != this)
            other->m_wndToolBar->RefreshStyleCombo();
    }
}

void CEditFrame::SetImeOnOpen()
{
    // The input method acts on the focused input context: only ours once the editor has it.
    if (!m_imePending || !isActiveWindow() || QGuiApplication::focusObject() != m_wndView)
        return;
    // Done once per window. Until the conditions hold the flag stays set, and each focus change or
    // activation tries again.
    m_imePending = false;
    const bool open = Settings::IMEMode != 0;
    // Remembers only an input method that this window switched on, so closeEvent does not close
    // one that was already open.
    SetInputMethodOpenWhenFocused(
        open, this, [this, open](bool switched) { m_imeSwitchedOn = open && switched; });
}

QAction* CEditFrame::CommandAction(int id) const
{
    return m_actions.value(id);
}

bool CEditFrame::IsCommandEnabled(int id) const
{
    switch (id) {
    case ID_EDIT_SAVE:
        return m_wndView->GetTextLength() > 0;
    case ID_EDIT_CONTINUE:
        // Only for new notes: every save then makes another window, while an edited note has one
        // to write back to.
        return !m_pEditMemoWnd && m_wndView->GetTextLength() > 0;
    case ID_EDIT_UNDO:
    case ID_EDIT_CUT:
    case ID_EDIT_COPY:
    case ID_EDIT_PASTE:
    case ID_EDIT_CLEAR:
    case ID_EDIT_SELECT_ALL:
        return m_wndView->IsCommandEnabled(id);
    // Unknown ids count as enabled. OnCommand finds no row for them and runs nothing.
    default:
        return true;
    }
}

bool CEditFrame::IsCommandChecked(int id) const
{
    switch (id) {
    case ID_ALARM:
        return m_memo.m_alarm != 0;
    case ID_VIEW_MAINBAR:
        // isVisible() would also be false while the frame itself is not shown. isHidden() tells
        // whether this bar was switched off.
        return !m_wndToolBar->isHidden();
    case ID_VIEW_EDITBAR:
        return !m_wndEditBar->isHidden();
    case ID_VIEW_ALARMBAR:
        return !m_alarmDock->isHidden();
    case ID_VIEW_INPUTBAR:
        return !m_inputDock->isHidden();
    case ID_VIEW_STATUS_BAR:
        return !statusBar()->isHidden();
    default:
        return false;
    }
}

void CEditFrame::OnInitMenuPopup(QMenu* menu)
{
    // A null menu stands for all actions, toolbar buttons and shortcuts included.
    UpdateMenuCommands(menu ? menu->actions() : m_actions.values(), *this);
    // A click has already flipped the box before the command runs. Setting it from the note keeps
    // the two in step, also when the command came from elsewhere.
    m_wndAlarmBar->SetAlarmCheck(m_memo.m_alarm != 0);
}

struct CEditFrame::CommandEntry {
    int id;
    // The functions capture nothing and get the frame as an argument, so one static table serves
    // every edit window.
    void (*run)(CEditFrame& f, int id);
};

const CEditFrame::CommandEntry* CEditFrame::FindCommand(int id)
{
    static constexpr auto toggle = [](QWidget* bar) { bar->setVisible(bar->isHidden()); };
    static const CommandEntry table[] = {
        { ID_EDIT_SAVE,
            [](CEditFrame& f, int) {
                // The window closes only after a successful check. A wrong date leaves it open
                // with everything typed so far.
                if (f.SaveMemo())
                    f.close();
            } },
        { ID_EDIT_CONTINUE, [](CEditFrame& f, int) { f.OnSaveAndContinue(); } },
        { ID_EDIT_QUIT, [](CEditFrame& f, int) { f.close(); } },
        { ID_ALARM, [](CEditFrame& f, int) { f.m_memo.m_alarm = f.m_memo.m_alarm ? 0 : 1; } },
        { ID_STYLE_EDIT,
            [](CEditFrame& f, int) {
                RunStyleEditDialog(&f);
                // The style edit dialog may have changed the list: rebuild, then keep the file in step.
                f.FillStyleCombo();
                SaveStyleFile();
            } },
        { ID_VIEW_MAINBAR, [](CEditFrame& f, int) { toggle(f.m_wndToolBar); } },
        { ID_VIEW_EDITBAR, [](CEditFrame& f, int) { toggle(f.m_wndEditBar); } },
        { ID_VIEW_ALARMBAR, [](CEditFrame& f, int) { toggle(f.m_alarmDock); } },
        { ID_VIEW_INPUTBAR, [](CEditFrame& f, int) { toggle(f.m_inputDock); } },
        { ID_VIEW_STATUS_BAR, [](CEditFrame& f, int) { toggle(f.statusBar()); } },
        { ID_HELP_CONTENTS, [](CEditFrame&, int) { PostToMainFrame(ID_DEFAULT_HELP); } },
        { ID_HELP_EDIT, [](CEditFrame&, int) { OpenHelpPage(QString::fromLatin1(HelpPage::kEdit)); } },
        { ID_HELP, [](CEditFrame&, int) { OpenHelpPage(QString::fromLatin1(HelpPage::kEdit)); } },
        { ID_CONTEXT_HELP, [](CEditFrame&, int) { OpenContextHelp(); } },
        { ID_APP_ABOUT,
            [](CEditFrame&, int) {
                if (IProgramHost* host = ProgramHost())
                    host->ShowVersion();
            } },
        // The editor's own commands.
        { ID_EDIT_UNDO, [](CEditFrame& f, int id) { f.m_wndView->OnCommand(id); } },
        { ID_EDIT_CUT, [](CEditFrame& f, int id) { f.m_wndView->OnCommand(id); } },
        { ID_EDIT_COPY, [](CEditFrame& f, int id) { f.m_wndView->OnCommand(id); } },
        { ID_EDIT_PASTE, [](CEditFrame& f, int id) { f.m_wndView->OnCommand(id); } },
        { ID_EDIT_CLEAR, [](CEditFrame& f, int id) { f.m_wndView->OnCommand(id); } },
        { ID_EDIT_SELECT_ALL, [](CEditFrame& f, int id) { f.m_wndView->OnCommand(id); } },
    };
    return FindCommandRow(table, id);
}

bool CEditFrame::HasCommand(int id) const
{
    // Relies on the search giving null for an id without a row, as OnCommand does.
    return FindCommand(id) != nullptr;
}

void CEditFrame::OnCommand(int id)
{
    // Checked here too, since a call need not come from an action that is greyed out while
    // disabled.
    if (!IsCommandEnabled(id))
        return;
    if (const CommandEntry* e = FindCommand(id))
        e->run(*this, id);
    // Still valid after save or quit: close() only schedules the deletion, which happens once
    // control is back in the event loop.
    OnInitMenuPopup(nullptr);
}

void CEditFrame::OnSaveAndContinue()
{
    if (!SaveMemo())
        return;
    if (!Settings::SortCont && Settings::SortNew && g_model.memoList.CountMemos(0, -1, 0) > 0) {
        m_memo.m_pos = CPoint { 0, 32767 };
    } else {
        // The next note is placed a little further on: after one at 100, 100 it starts at 120,
        // 120. The editor and m_memo keep their contents.
        m_memo.m_pos.x += 20;
        m_memo.m_pos.y += 20;
    }
    // SaveMemo has just created a window, which may have come to the front.
    raise();
    activateWindow();
}

bool CEditFrame::ValidateSchedule()
{
    QLineEdit* field = m_wndAlarmBar->m_date;
    // Trimmed first, so a field holding only blanks counts as empty.
    const std::string text = TrimTrailingBlanks(ToCp932(field->text()));
    if (text.empty()) {
        // An empty field is an error only while the alarm is on.
        if (m_memo.m_alarm) {
            MessageBox::Show(tr("ｱﾗｰﾑ日時が指定されていません"), MessageBox::Warning);
            field->setFocus();
            return false;
        }
        m_memo.m_scheduled = g_neverDate;
        return true;
    }
    COleDateTime when;
    // On failure the note keeps its former date and the field gets the focus. A valid date is
    // stored with the alarm off, too.
    if (!ParseDate(text, when)) {
        MessageBox::Show(tr("ｱﾗｰﾑ,ｼｰｸﾚｯﾄ表示日時ｴﾗｰ\n(yyyy/mm/dd hh:mm)"), MessageBox::Warning);
        field->setFocus();
        return false;
    }
    m_memo.m_scheduled = when;
    return true;
}

bool CEditFrame::SaveMemo()
{
    // Comes before any other change, so a refused date leaves text, style and update time of the
    // copy as they were.
    if (!ValidateSchedule())
        return false;

    // Without a selected style the note keeps the look it has.
    if (const CMemoStl* style = m_wndToolBar->m_wndStyleCombo->SelectedStyle()) {
        m_memo.m_size = CMemoWnd::ClampToScreen(style->m_size);
        m_memo.m_frameStyle = style->m_frameStyle;
        m_memo.m_autoSize = style->m_autoSize;
        m_memo.m_spacing = style->m_spacing;
        m_memo.m_textColor = style->m_textColor;
        m_memo.SetBackColor(style->m_backColor);
        m_memo.SetFont(style->m_logFont);
    }
    // Only the end is trimmed; blank lines and spaces at the start belong to the note.
    m_memo.m_text = Cp932FromEditorText(TrimTrailingBlanks(m_wndView->toPlainText()));
    m_memo.m_updated = COleDateTime::GetCurrentTime();

    // A note closed meanwhile (its menu works again once another edit window has closed)
    // gets the text as a new note instead of a write into a window that is gone.
    if (m_pEditMemoWnd && !m_editMemoGuard)
        m_pEditMemoWnd = nullptr;
    if (m_pEditMemoWnd) {
        m_pEditMemoWnd->ApplyMemo(&m_memo);
        // Follows ApplyMemo, so that the window already has the new alarm data.
        m_pEditMemoWnd->UpdateTimer();
    } else {
        // The new window is not remembered in m_pEditMemoWnd, so the next save creates another
        // note. Saving and continuing depends on that.
        new CMemoWnd(&m_memo);
        if (Settings::SortNew)
            ArrangeMemos(Settings::SortPos ? ID_ARRANGE_RIGHT : ID_ARRANGE_LEFT);
    }
    // Set before the save: if it fails, the next save or the exit still writes the note.
    g_model.bModified = 1;
    SaveMemoFile();
    // True means that a memo window has taken the note over, not that the file was written.
    return true;
}

void CEditFrame::OnStyleSelChange()
{
    m_wndView->setFocus();
    // A template goes only into an empty editor, so choosing a style cannot replace typed text.
    if (m_wndView->GetTextLength() > 0)
        return;
    const CMemoStl* style = m_wndToolBar->m_wndStyleCombo->SelectedStyle();
    if (!style)
        return;
    const std::string& tmpl = style->m_template;
    // Searched by character, because 0x40, the code of '@', can also be the second byte of a CP932
    // character. The first '@' marks the cursor's place and is left out: "To: @!" becomes "To: !"
    // with the cursor at 4.
    const std::size_t at = cp932::FindChar(tmpl, '@');
    // Inserted rather than set, so the user's undo history stays and the template is one step.
    const std::string before = at == cp932::npos ? std::string() : tmpl.substr(0, at);
    m_wndView->ReplaceSel(EditorTextFromCp932(at == cp932::npos ? tmpl : before + tmpl.substr(at + 1)));
    QTextCursor cursor = m_wndView->textCursor();
    // Counted in editor characters, not bytes: two kanji before the mark are 4 bytes but position
    // 2. Without a mark the cursor goes to the start.
    cursor.setPosition(static_cast<int>(EditorTextFromCp932(before).size()));
    m_wndView->setTextCursor(cursor);
    m_wndView->ensureCursorVisible();
}

void CEditFrame::closeEvent(QCloseEvent* event)
{
    if (CSettingsStore* store = SettingsStoreInstance()) {
        // A minimized or maximized window does not have its normal rectangle, so the stored one is
        // kept.
        if (!isMinimized() && !isMaximized()) {
            // The outer rectangle, as FitOuterSize expects it. QRect::right() is one less than x
            // plus width, so the sum is stored: 100 and 500 give 600.
            const QRect r = frameGeometry();
            SaveWindowRect(
                *store, kSection, WindowRect { r.left(), r.top(), r.x() + r.width(), r.y() + r.height() });
        }
    }
    SaveBarState();
    // In an inactive window this would act on the input of whichever window has the focus now.
    if (m_imeSwitchedOn && isActiveWindow())
        CloseInputMethod();
    m_imeSwitchedOn = false;
    // Released here and not in the destructor, which runs only later from the event loop. A second
    // close finds it empty and does nothing.
    m_busy.reset();
    event->accept();
}

bool CEditFrame::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        // These events may be the first to arrive after the window manager has framed the window.
        FitOuterSize();
        break;
    case QEvent::WindowActivate:
        FitOuterSize();
        UpdateIndicators();
        SetImeOnOpen();
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

bool CEditFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the keys of the whole application, so only the active edit window reacts. It
    // just watches: the event is passed on and still reaches its target.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && isActiveWindow())
        UpdateIndicators();
    return QMainWindow::eventFilter(watched, event);
}
