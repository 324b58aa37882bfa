// SPDX-License-Identifier: GPL-3.0-or-later
#include "COptionsSheet.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "CMainFrame.h"
#include "CPPCommon.h"
#include "CPPFmt.h"
#include "CPPHotKey.h"
#include "CPPTimeSignal.h"
#include "CSettingBinder.h"
#include "doc/BusyState.h"
#include "doc/DataFiles.h"
#include "doc/ProgramState.h"
#include "model/Settings.h"
#include "platform/Autostart.h"
#include "platform/HelpFiles.h"
#include "platform/WindowActivation.h"

namespace {
// What the login start runs: this program, by its absolute path; it takes the data folder it
// was given from the entry.
QStringList ProgramCommand()
{
    return { QCoreApplication::applicationFilePath(), QStringLiteral("--autostart") };
}
} // namespace

COptionsSheet::COptionsSheet(QWidget* parent)
    : QDialog(parent)
    , m_common(new CPPCommon)
    , m_fmt(new CPPFmt)
    , m_hotKey(new CPPHotKey)
    , m_timeSignal(new CPPTimeSignal)
    , m_tabs(new QTabWidget(this))
{
    setWindowTitle(tr("ｵﾌﾟｼｮﾝ"));
    m_tabs->setAccessibleName(windowTitle());
    m_tabs->setObjectName(QStringLiteral("tabsPages"));
    m_tabs->addTab(m_common, tr("共通設定"));
    m_tabs->addTab(m_fmt, tr("各種書式"));
    m_tabs->addTab(m_hotKey, tr("ﾎｯﾄｷｰ"));
    m_tabs->addTab(m_timeSignal, tr("時報・ｱﾗｰﾑ"));
    m_tabs->setCurrentIndex(0);
    SetHelpPage(this, QString::fromLatin1(HelpPage::kOptions));
    SetHelpPage(m_common, QString::fromLatin1(HelpPage::kOptionsCommon));
    SetHelpPage(m_fmt, QString::fromLatin1(HelpPage::kOptionsFormats));
    SetHelpPage(m_hotKey, QString::fromLatin1(HelpPage::kOptionsHotKey));
    SetHelpPage(m_timeSignal, QString::fromLatin1(HelpPage::kOptionsSignal));
    InstallHelpKeys(this);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("buttonOk"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("buttonCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &COptionsSheet::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tabs, &QTabWidget::currentChanged, this, &COptionsSheet::OnTabChanged);
}

COptionsSheet::~COptionsSheet() = default;

bool COptionsSheet::SavePage(int index)
{
    switch (index) {
    case 0:
        return m_common->SaveData();
    case 1:
        return m_fmt->SaveData();
    case 2:
        return m_hotKey->SaveData();
    case 3:
        return m_timeSignal->SaveData();
    default:
        return true;
    }
}

void COptionsSheet::OnTabChanged(int index)
{
    if (m_bSwitching || index == m_nActive)
        return;
    // The page being left is checked in front, so a refusal shows over its own field.
    const int leaving = m_nActive;
    m_bSwitching = true;
    m_tabs->setCurrentIndex(leaving);
    m_bSwitching = false;
    if (!SavePage(leaving))
        return;
    m_nActive = index;
    m_bSwitching = true;
    m_tabs->setCurrentIndex(index);
    m_bSwitching = false;
}

void COptionsSheet::accept()
{
    if (!SavePage(m_nActive))
        return;
    QDialog::accept();
}

void COptionsSheet::ApplyOptions()
{
    CMainFrame* frame = CMainFrame::Instance();

    const int allDesktopsBefore = Settings::AllDesktops;
    CSettingBinder::ApplyAll(this);
    const bool desktopsChanged = Settings::AllDesktops != allDesktopsBefore;

    // The old combinations are released while their keys are still known.
    if (frame)
        frame->HotKeys(CMainFrame::kReleaseHotKeys);
    std::copy(std::begin(m_hotKey->m_nFlags), std::end(m_hotKey->m_nFlags), Settings::HotKeyFlag);
    std::copy(std::begin(m_hotKey->m_nKeys), std::end(m_hotKey->m_nKeys), Settings::HotKeyVKey);

    if (CSettingsStore* store = SettingsStoreInstance())
        SaveSettings(*store);
    // Only a change is written, so an entry the user edited stays as it is. A failure is
    // silent; the page shows the entry's real state next time.
    if ((m_common->m_bAutostart != 0) != IsAutostartEnabled()) {
        if (m_common->m_bAutostart)
            EnableAutostart(ProgramCommand(), QFile::decodeName(g_doc.dataDirOption.c_str()));
        else
            DisableAutostart();
    }

    if (frame) {
        frame->ShowTaskbarEntry(Settings::TaskBar != 0);
        if (desktopsChanged)
            frame->ShowOnAllDesktops(Settings::AllDesktops != 0);
        frame->HotKeys(CMainFrame::kRegisterHotKeys);
        frame->SetSignalTimer();
    }
}

bool RunOptionsSheet(QWidget* parent)
{
    CBusyGuard busy;
    COptionsSheet sheet(parent);
    // Modal for the main frame only: an edit window opened by a hotkey meanwhile is usable.
    sheet.setWindowModality(Qt::WindowModal);
    ActivateForUser(&sheet);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    sheet.ApplyOptions();
    return true;
}
