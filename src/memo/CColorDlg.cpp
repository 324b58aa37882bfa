#include "CColorDlg.h"

#include <QColorDialog>
#include <QSignalBlocker>

#include "platform/SystemColors.h"
#include "ui_colordlg.h"

CColorDlg::CColorDlg(COLORREF textColor, COLORREF backColor, QWidget* parent)
    : QDialog(parent)
    , m_textColor(textColor)
    , m_backColor(backColor)
    , m_ui(std::make_unique<Ui::CColorDlg>())
{
    m_ui->setupUi(this);
    for (QSlider* slider : { m_ui->ctl1003, m_ui->ctl1004, m_ui->ctl1005 }) {
        slider->setRange(0, 255);
        connect(slider, &QSlider::valueChanged, this, &CColorDlg::ApplySliders);
    }
    m_ui->ctl1001->setChecked(true);
    LoadSliders();
    UpdatePreview();
    connect(m_ui->ctl1001, &QPushButton::clicked, this, &CColorDlg::LoadSliders);
    connect(m_ui->ctl1002, &QPushButton::clicked, this, &CColorDlg::LoadSliders);
    connect(m_ui->ctl1011, &QPushButton::clicked, this, &CColorDlg::ChooseMore);
    connect(m_ui->ctl1, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->ctl2, &QPushButton::clicked, this, &QDialog::reject);
}

CColorDlg::~CColorDlg() = default;

bool CColorDlg::EditsBackground() const
{
    return m_ui->ctl1001->isChecked();
}

COLORREF CColorDlg::Target() const
{
    return EditsBackground() ? m_backColor : m_textColor;
}

void CColorDlg::LoadSliders()
{
    // Setting the positions is not a slider move: it must not write half-loaded colours.
    const COLORREF target = Target();
    const QSignalBlocker red(m_ui->ctl1003), green(m_ui->ctl1004), blue(m_ui->ctl1005);
    m_ui->ctl1003->setValue(GetRValue(target));
    m_ui->ctl1004->setValue(GetGValue(target));
    m_ui->ctl1005->setValue(GetBValue(target));
}

void CColorDlg::ApplySliders()
{
    const COLORREF color = RGB(m_ui->ctl1003->value(), m_ui->ctl1004->value(), m_ui->ctl1005->value());
    if (EditsBackground())
        m_backColor = color;
    else
        m_textColor = color;
    UpdatePreview();
}

void CColorDlg::UpdatePreview()
{
    QPalette palette = m_ui->ctl1006->palette();
    palette.setColor(QPalette::Window, ToQColor(m_backColor));
    palette.setColor(QPalette::WindowText, ToQColor(m_textColor));
    m_ui->ctl1006->setPalette(palette);
    m_ui->ctl1006->update();
}

void CColorDlg::ChooseMore()
{
    const QColor chosen = QColorDialog::getColor(ToQColor(Target()), this);
    if (!chosen.isValid())
        return;
    if (EditsBackground())
        m_backColor = ToColorRef(chosen);
    else
        m_textColor = ToColorRef(chosen);
    LoadSliders();
    ApplySliders();
}
