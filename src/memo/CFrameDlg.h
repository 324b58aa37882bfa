// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <memory>

#include "model/Types.h"

namespace Ui {
class CFrameDlg;
}
class CFramePicker;

// "枠の設定": sixteen live frame samples on the desktop colour; a click selects a style,
// a double click selects it and closes the dialog with OK.
class CFrameDlg : public QDialog {
    Q_OBJECT
public:
    CFrameDlg(int frameStyle, COLORREF backColor, QWidget* parent = nullptr);
    ~CFrameDlg() override;

    int m_frameStyle;
    COLORREF m_backColor;

    CFramePicker* Picker(int style) const; // nullptr outside 0..15
    void Select(int style); // moves the mark

private:
    std::unique_ptr<Ui::CFrameDlg> m_ui;
    CFramePicker* m_pickers[16] = {};
};
