// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <memory>

#include "model/Types.h"

namespace Ui {
class CColorDlg;
}

// "色の設定": red, green and blue sliders for the background or the text colour, with a
// live preview.
class CColorDlg : public QDialog {
    Q_OBJECT
public:
    CColorDlg(COLORREF textColor, COLORREF backColor, QWidget* parent = nullptr);
    ~CColorDlg() override;

    COLORREF m_textColor;
    COLORREF m_backColor;

private:
    bool EditsBackground() const;
    COLORREF Target() const;
    void LoadSliders();
    void ApplySliders();
    void UpdatePreview();
    void ChooseMore();

    std::unique_ptr<Ui::CColorDlg> m_ui;
};
