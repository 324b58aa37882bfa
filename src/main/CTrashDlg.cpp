// SPDX-License-Identifier: GPL-3.0-or-later
#include "CTrashDlg.h"

#include <QPushButton>
#include <algorithm>

#include "doc/BusyState.h"
#include "doc/DataFiles.h"
#include "doc/TrashBin.h"
#include "memo/CMemoWnd.h"
#include "model/CMemoList.h"
#include "model/ModelState.h"
#include "platform/Codec.h"
#include "ui_trashdlg.h"

namespace {
// Lists the records of the trash and restores or drops the selected ones. The records are read
// once when the dialog is built, and from then on m_records is the working copy: list row and
// record index are the same number. Both actions collect the selected rows and end in RemoveRows,
// which shortens the copy, writes it out and refills the list.
QString FirstLine(const std::string& text)
{
    // Without a line break this is npos, and substr then keeps the whole text.
    const std::size_t end = text.find_first_of("\r\n");
    return FromCp932(text.substr(0, end));
}
} // namespace

CTrashDlg::CTrashDlg(QWidget* parent)
    : QDialog(parent)
    , m_records(ReadTrashBin())
    , m_ui(std::make_unique<Ui::CTrashDlg>())
{
    m_ui->setupUi(this);
    connect(m_ui->buttonRestore, &QPushButton::clicked, this, &CTrashDlg::OnRestore);
    connect(m_ui->buttonDeleteForever, &QPushButton::clicked, this, &CTrashDlg::OnDelete);
    connect(m_ui->buttonClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->listTrash, &QListWidget::itemDoubleClicked, this, &CTrashDlg::OnRestore);
    FillList();
    if (!m_records.empty())
        m_ui->listTrash->setCurrentRow(0);
    m_ui->listTrash->setFocus();
}

CTrashDlg::~CTrashDlg() = default;

void CTrashDlg::FillList()
{
    m_ui->listTrash->clear();
    for (const CMemo& record : m_records) {
        const COleDateTime& d = record.m_updated;
        // Padding gives 2024/03/05 09:07, for example; a record without a valid date shows only
        // its text after the two spaces.
        const QString date = d.IsValid() ? QStringLiteral("%1/%2/%3 %4:%5")
                                               .arg(d.GetYear())
                                               .arg(d.GetMonth(), 2, 10, QLatin1Char('0'))
                                               .arg(d.GetDay(), 2, 10, QLatin1Char('0'))
                                               .arg(d.GetHour(), 2, 10, QLatin1Char('0'))
                                               .arg(d.GetMinute(), 2, 10, QLatin1Char('0'))
                                         : QString();
        m_ui->listTrash->addItem(date + QStringLiteral("  ") + FirstLine(record.m_text));
    }
    const bool any = !m_records.empty();
    m_ui->buttonRestore->setEnabled(any);
    m_ui->buttonDeleteForever->setEnabled(any);
}

std::vector<int> CTrashDlg::SelectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : m_ui->listTrash->selectionModel()->selectedRows())
        rows.push_back(index.row());
    // The selection model promises no row order, and RemoveRows depends on an ascending one.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CTrashDlg::RemoveRows(const std::vector<int>& rows)
{
    // Erasing from the back keeps the remaining indexes right. For rows 1 and 3, erasing 1 first
    // would move record 3 to index 2.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        m_records.erase(m_records.begin() + *it);
    WriteTrashBin(m_records);
    FillList();
}

void CTrashDlg::OnRestore()
{
    const std::vector<int> rows = SelectedRows();
    // The buttons are enabled whenever there are records, even if no row is selected.
    if (rows.empty())
        return;
    // The note is back before it leaves the trash: a failed trash write then only duplicates it.
    for (int row : rows)
        new CMemoWnd(&m_records[static_cast<std::size_t>(row)]);
    g_model.bModified = 1;
    SaveMemoFile();
    // This must come last, since the loop above takes pointers into m_records and erasing shifts
    // its elements.
    RemoveRows(rows);
}

void CTrashDlg::OnDelete()
{
    const std::vector<int> rows = SelectedRows();
    if (!rows.empty())
        RemoveRows(rows);
}

void RunTrashDialog(QWidget* parent)
{
    // Declared before the dialog, so it is released only after the dialog is gone.
    CBusyGuard busy;
    CTrashDlg dlg(parent);
    dlg.exec();
}
