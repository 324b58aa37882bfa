#include "CSpaceDlg.h"

#include <QLineEdit>

#include "CUpDownEdit.h"
#include "ui_spacedlg.h"

CSpaceDlg::CSpaceDlg(int spacingX, int spacingY, QWidget* parent)
    : QDialog(parent)
    , m_spacing { spacingX, spacingY }
    , m_ui(std::make_unique<Ui::CSpaceDlg>())
{
    m_ui->setupUi(this);
    // The letters in brackets are one group: the note never wraps inside them.
    const QString group = QStringLiteral("( g j p q y )");
    QString note = m_ui->noteLabel->text().toHtmlEscaped();
    note.replace(group, QStringLiteral("<span style=\"white-space:nowrap\">%1</span>").arg(group));
    m_ui->noteLabel->setTextFormat(Qt::RichText);
    m_ui->noteLabel->setText(QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(note));
    m_ui->ctl1008->setRange(0, 10);
    m_ui->ctl1010->setRange(-15, 10);
    // Anything can be typed: room for two digits and a sign.
    for (CUpDownEdit* field : { m_ui->ctl1008, m_ui->ctl1010 })
        field->setWidestText(QStringLiteral("-99"));
    // The edits carry the numbers of their edit controls; the spin widgets those of the arrows.
    m_ui->ctl1008->findChild<QLineEdit*>()->setObjectName(QStringLiteral("ctl1007"));
    m_ui->ctl1010->findChild<QLineEdit*>()->setObjectName(QStringLiteral("ctl1009"));
    m_ui->ctl1008->setValue(spacingX);
    m_ui->ctl1010->setValue(spacingY);
    connect(m_ui->ctl1, &QPushButton::clicked, this, &CSpaceDlg::accept);
    connect(m_ui->ctl2, &QPushButton::clicked, this, &QDialog::reject);
}

CSpaceDlg::~CSpaceDlg() = default;

void CSpaceDlg::accept()
{
    CPoint spacing;
    if (!m_ui->ctl1008->exchange(spacing.x) || !m_ui->ctl1010->exchange(spacing.y))
        return;
    m_spacing = spacing;
    QDialog::accept();
}
