#include "CStyleRegDlg.h"

#include "platform/Codec.h"
#include "ui_styleregdlg.h"

CStyleRegDlg::CStyleRegDlg(int autoSize, QWidget* parent)
    : QDialog(parent)
    , m_autoSize(autoSize)
    , m_ui(std::make_unique<Ui::CStyleRegDlg>())
{
    m_ui->setupUi(this);
    m_ui->ctl1023->setText(FromCp932(m_title));
    m_ui->ctl1024->setChecked(m_autoSize != 0);
    m_ui->ctl1025->setChecked(m_makeDefault != 0);
    m_ui->ctl1023->setFocus(Qt::OtherFocusReason);
    connect(m_ui->ctl1, &QPushButton::clicked, this, &CStyleRegDlg::accept);
    connect(m_ui->ctl2, &QPushButton::clicked, this, &QDialog::reject);
}

CStyleRegDlg::~CStyleRegDlg() = default;

void CStyleRegDlg::accept()
{
    m_title = ToCp932(m_ui->ctl1023->text());
    m_autoSize = m_ui->ctl1024->isChecked() ? 1 : 0;
    m_makeDefault = m_ui->ctl1025->isChecked() ? 1 : 0;
    QDialog::accept();
}
