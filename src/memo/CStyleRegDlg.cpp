// SPDX-License-Identifier: GPL-3.0-or-later
#include "CStyleRegDlg.h"

#include "platform/Codec.h"
#include "ui_styleregdlg.h"

// Shows the members in the form when it opens and writes them back only on OK, so after Cancel
// they still hold the caller's auto-size flag, an empty title and no default style.
CStyleRegDlg::CStyleRegDlg(int autoSize, QWidget* parent)
    : QDialog(parent)
    , m_autoSize(autoSize)
    , m_ui(std::make_unique<Ui::CStyleRegDlg>())
{
    m_ui->setupUi(this);
    m_ui->editTitle->setText(FromCp932(m_title));
    m_ui->checkBoxAutoSize->setChecked(m_autoSize != 0);
    m_ui->checkBoxDefaultStyle->setChecked(m_makeDefault != 0);
    m_ui->editTitle->setFocus(Qt::OtherFocusReason);
    connect(m_ui->buttonOk, &QPushButton::clicked, this, &CStyleRegDlg::accept);
    connect(m_ui->buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

CStyleRegDlg::~CStyleRegDlg() = default;

void CStyleRegDlg::accept()
{
    // All three members are set before the base accept closes the dialog, because callers read
    // them afterwards.
    m_title = ToCp932(m_ui->editTitle->text());
    m_autoSize = m_ui->checkBoxAutoSize->isChecked() ? 1 : 0;
    m_makeDefault = m_ui->checkBoxDefaultStyle->isChecked() ? 1 : 0;
    QDialog::accept();
}
