// SPDX-License-Identifier: GPL-3.0-or-later
#include "CSearchDlg.h"

#include <QRegularExpression>

#include "doc/BusyState.h"
#include "memo/CMemoWnd.h"
#include "memo/MemoWindows.h"
#include "model/CMemoList.h"
#include "model/ModelState.h"
#include "platform/Codec.h"
#include "platform/WindowLayer.h"
#include "text/TextFold.h"
#include "ui_searchdlg.h"

// Searches the notes that have a window and lists the matches as the user types. Each change of
// the text rebuilds the list widget and m_found together, so a row number in one is an index into
// the other. Moving to a row brings that note up; activating it stores the window and accepts the
// dialog, and RunSearchDialog hands it to the caller.
CSearchDlg::CSearchDlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CSearchDlg>())
{
    m_ui->setupUi(this);
    connect(m_ui->editSearchText, &QLineEdit::textChanged, this, &CSearchDlg::FillList);
    connect(m_ui->editSearchText, &QLineEdit::returnPressed, this, &CSearchDlg::OnActivated);
    connect(m_ui->listFound, &QListWidget::currentRowChanged, this, &CSearchDlg::OnRowChanged);
    connect(m_ui->listFound, &QListWidget::itemActivated, this, &CSearchDlg::OnActivated);
    FillList();
}

CSearchDlg::~CSearchDlg() = default;

void CSearchDlg::FillList()
{
    const std::u32string needle = m_ui->editSearchText->text().toStdU32String();
    // Clearing and refilling can move the current row; unblocked, that would run OnRowChanged and
    // blink notes while the user is still typing.
    const QSignalBlocker blocker(m_ui->listFound);
    m_ui->listFound->clear();
    m_found.clear();
    for (CMemo* memo : g_model.memoList) {
        CMemoWnd* window = WindowOf(memo);
        if (!window || memo->m_secret)
            continue;
        const QString text = FromCp932(memo->GetDisplayText());
        if (!ContainsFolded(text.toStdU32String(), needle))
            continue;
        m_found.emplace_back(window);
        // The whole text was searched but only its first line is shown, so a row need not show the
        // match.
        m_ui->listFound->addItem(text.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0));
    }
    // Nothing is chosen until the user picks a row: a chosen note blinks.
    m_ui->listFound->setCurrentRow(-1);
}

void CSearchDlg::OnRowChanged(int row)
{
    // The QPointer turns null when its window is destroyed, so a row can outlive its note.
    if (row < 0 || static_cast<std::size_t>(row) >= m_found.size() || !m_found[static_cast<std::size_t>(row)])
        return;
    CMemoWnd* wnd = m_found[static_cast<std::size_t>(row)];
    if (!wnd->isVisible())
        wnd->show();
    if (wnd->m_memo.m_zOrder != 2)
        RaiseWindow(wnd);
    wnd->BlinkTimes(3);
}

void CSearchDlg::OnActivated()
{
    int row = m_ui->listFound->currentRow();
    // With exactly one match, Enter takes it without a row being picked.
    if (row < 0 && m_found.size() == 1)
        row = 0;
    if (row < 0 || static_cast<std::size_t>(row) >= m_found.size() || !m_found[static_cast<std::size_t>(row)])
        return;
    m_chosen = m_found[static_cast<std::size_t>(row)];
    accept();
}

CMemoWnd* RunSearchDialog(QWidget* parent)
{
    CBusyGuard busy;
    CSearchDlg dlg(parent);
    if (dlg.exec() != QDialog::Accepted)
        return nullptr;
    return dlg.Chosen();
}
