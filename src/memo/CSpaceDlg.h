// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <memory>

#include "model/Types.h"

namespace Ui {
class CSpaceDlg;
}

// "間隔の設定": the gap between frame and text, x 0..10 and y -15..10. OK refuses a value
// that is not an integer in its range and keeps the dialog open on that field.
class CSpaceDlg : public QDialog {
    Q_OBJECT
public:
    CSpaceDlg(int spacingX, int spacingY, QWidget* parent = nullptr);
    ~CSpaceDlg() override;

    CPoint m_spacing;

    void accept() override;

private:
    std::unique_ptr<Ui::CSpaceDlg> m_ui;
};
