// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "model/Types.h"

class CFrameDlg;

// One 50 x 30 sample of a frame style in the frame dialog; the selected one carries an
// inverted mark in its middle.
class CFramePicker : public QWidget {
    Q_OBJECT
public:
    CFramePicker(CFrameDlg* dialog, int style, COLORREF backColor);

    CFrameDlg* m_dialog;
    COLORREF m_backColor;
    int m_style;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
