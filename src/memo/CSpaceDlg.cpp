// SPDX-License-Identifier: GPL-3.0-or-later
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
    m_ui->spinSpacingX->setRange(0, 10);
    m_ui->spinSpacingY->setRange(-15, 10);
    // Anything can be typed: room for two digits and a sign.
    for (CUpDownEdit* field : { m_ui->spinSpacingX, m_ui->spinSpacingY })
        field->setWidestText(QStringLiteral("-99"));
    // A spin widget's edit is named after the value it holds.
    m_ui->spinSpacingX->findChild<QLineEdit*>()->setObjectName(QStringLiteral("editSpacingX"));
    m_ui->spinSpacingY->findChild<QLineEdit*>()->setObjectName(QStringLiteral("editSpacingY"));
    m_ui->spinSpacingX->setValue(spacingX);
    m_ui->spinSpacingY->setValue(spacingY);
    connect(m_ui->buttonOk, &QPushButton::clicked, this, &CSpaceDlg::accept);
    connect(m_ui->buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

CSpaceDlg::~CSpaceDlg() = default;

void CSpaceDlg::accept()
{
    CPoint spacing;
    if (!m_ui->spinSpacingX->exchange(spacing.x) || !m_ui->spinSpacingY->exchange(spacing.y))
        return;
    m_spacing = spacing;
    QDialog::accept();
}
