// SPDX-License-Identifier: GPL-3.0-or-later
#include "CFrameDlg.h"

#include "CFramePicker.h"
#include "platform/SystemColors.h"
#include "ui_framedlg.h"

// Lays out the sixteen samples and keeps the chosen style in m_frameStyle, which a sample changes
// through Select and reads back when it paints.
CFrameDlg::CFrameDlg(int frameStyle, COLORREF backColor, QWidget* parent)
    : QDialog(parent)
    , m_frameStyle(frameStyle)
    , m_backColor(backColor)
    , m_ui(std::make_unique<Ui::CFrameDlg>())
{
    m_ui->setupUi(this);
    setFixedSize(size());
    // The samples sit on the desktop colour, as a note does on the desktop.
    QPalette palette = m_ui->labelFramePreview->palette();
    palette.setColor(QPalette::Window, ToQColor(GetSysColor(COLOR_BACKGROUND)));
    m_ui->labelFramePreview->setPalette(palette);
    for (int i = 0; i < 16; ++i) {
        m_pickers[i] = new CFramePicker(this, i, backColor);
        // Fills column by column: style 6 is in column 1, row 2, at x 85, y 110.
        m_pickers[i]->setGeometry(20 + 65 * (i / 4), 20 + 45 * (i % 4), 50, 30);
    }
    connect(m_ui->buttonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

CFrameDlg::~CFrameDlg() = default;

CFramePicker* CFrameDlg::Picker(int style) const
{
    return style >= 0 && style < 16 ? m_pickers[style] : nullptr;
}

void CFrameDlg::Select(int style)
{
    m_frameStyle = style;
    // Every sample repaints, as the old one must lose its mark and the new one gain it.
    for (CFramePicker* picker : m_pickers)
        picker->update();
}
