#include "CSpaceDlg.h"

#include <QLineEdit>

#include "CUpDownEdit.h"
#include "platform/MessageBox.h"
#include "ui_spacedlg.h"

CSpaceDlg::CSpaceDlg(int spacingX, int spacingY, QWidget* parent)
    : QDialog(parent)
    , m_spacing { spacingX, spacingY }
    , m_ui(std::make_unique<Ui::CSpaceDlg>())
{
    m_ui->setupUi(this);
    m_ui->ctl1008->setRange(0, 10);
    m_ui->ctl1010->setRange(-15, 10);
    // The edits carry the numbers of their edit controls; the spin widgets those of the arrows.
    m_ui->ctl1008->findChild<QLineEdit*>()->setObjectName(QStringLiteral("ctl1007"));
    m_ui->ctl1010->findChild<QLineEdit*>()->setObjectName(QStringLiteral("ctl1009"));
    m_ui->ctl1008->setValue(spacingX);
    m_ui->ctl1010->setValue(spacingY);
    connect(m_ui->ctl1, &QPushButton::clicked, this, &CSpaceDlg::accept);
    connect(m_ui->ctl2, &QPushButton::clicked, this, &QDialog::reject);
}

CSpaceDlg::~CSpaceDlg() = default;

bool CSpaceDlg::Exchange(CUpDownEdit* field, int& result)
{
    int value = 0;
    if (!field->value(value)) {
        MessageBox::Show(QStringLiteral("整数を入力してください。"), MessageBox::Warning);
        field->selectField();
        return false;
    }
    if (value < field->minimum() || value > field->maximum()) {
        MessageBox::Show(QStringLiteral("%1 から %2 迄の整数を入力してください。")
                             .arg(field->minimum())
                             .arg(field->maximum()),
            MessageBox::Warning);
        field->selectField();
        return false;
    }
    result = value;
    return true;
}

void CSpaceDlg::accept()
{
    CPoint spacing;
    if (!Exchange(m_ui->ctl1008, spacing.x) || !Exchange(m_ui->ctl1010, spacing.y))
        return;
    m_spacing = spacing;
    QDialog::accept();
}
