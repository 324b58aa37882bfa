// SPDX-License-Identifier: GPL-3.0-or-later
#include "CColorDlg.h"

#include <QColorDialog>
#include <QSignalBlocker>

#include "platform/SystemColors.h"
#include "ui_colordlg.h"

// Holds two colours and edits one at a time: the checked state of the background button decides
// which field the sliders load from and write to. A slider move runs ApplySliders, which stores
// the mixed colour and repaints the preview; a click on either colour button runs LoadSliders,
// which goes the other way. Both fields change while the user edits, before OK, so the dialog
// result tells whether to take them.
CColorDlg::CColorDlg(COLORREF textColor, COLORREF backColor, QWidget* parent)
    : QDialog(parent)
    , m_textColor(textColor)
    , m_backColor(backColor)
    , m_ui(std::make_unique<Ui::CColorDlg>())
{
    m_ui->setupUi(this);
    for (QSlider* slider : { m_ui->sliderRed, m_ui->sliderGreen, m_ui->sliderBlue }) {
        slider->setRange(0, 255);
        connect(slider, &QSlider::valueChanged, this, &CColorDlg::ApplySliders);
    }
    // Must come before LoadSliders, which asks this button which colour to load.
    m_ui->buttonBackColor->setChecked(true);
    LoadSliders();
    UpdatePreview();
    connect(m_ui->buttonBackColor, &QPushButton::clicked, this, &CColorDlg::LoadSliders);
    connect(m_ui->buttonTextColor, &QPushButton::clicked, this, &CColorDlg::LoadSliders);
    connect(m_ui->buttonMoreColors, &QPushButton::clicked, this, &CColorDlg::ChooseMore);
    connect(m_ui->buttonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

CColorDlg::~CColorDlg() = default;

bool CColorDlg::EditsBackground() const
{
    return m_ui->buttonBackColor->isChecked();
}

COLORREF CColorDlg::Target() const
{
    return EditsBackground() ? m_backColor : m_textColor;
}

void CColorDlg::LoadSliders()
{
    // Setting the positions is not a slider move: it must not write half-loaded colours.
    const COLORREF target = Target();
    // Loading 10, 20, 30 over 200, 200, 200 would otherwise store 10, 200, 200 after the first
    // setValue.
    const QSignalBlocker red(m_ui->sliderRed), green(m_ui->sliderGreen), blue(m_ui->sliderBlue);
    m_ui->sliderRed->setValue(GetRValue(target));
    m_ui->sliderGreen->setValue(GetGValue(target));
    m_ui->sliderBlue->setValue(GetBValue(target));
}

void CColorDlg::ApplySliders()
{
    const COLORREF color = RGB(m_ui->sliderRed->value(), m_ui->sliderGreen->value(), m_ui->sliderBlue->value());
    if (EditsBackground())
        m_backColor = color;
    else
        m_textColor = color;
    UpdatePreview();
}

void CColorDlg::UpdatePreview()
{
    QPalette palette = m_ui->labelPreview->palette();
    palette.setColor(QPalette::Window, ToQColor(m_backColor));
    palette.setColor(QPalette::WindowText, ToQColor(m_textColor));
    m_ui->labelPreview->setPalette(palette);
    m_ui->labelPreview->update();
}

void CColorDlg::ChooseMore()
{
    const QColor chosen = QColorDialog::getColor(ToQColor(Target()), this);
    // Cancelling the colour dialog gives an invalid colour, and nothing changes.
    if (!chosen.isValid())
        return;
    if (EditsBackground())
        m_backColor = ToColorRef(chosen);
    else
        m_textColor = ToColorRef(chosen);
    LoadSliders();
    // LoadSliders moves the sliders with their signals blocked, so this call refreshes the
    // preview; it stores the same colour again.
    ApplySliders();
}
