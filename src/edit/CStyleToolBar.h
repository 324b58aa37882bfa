// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolBar>

#include "CStyleCombo.h"

class QAction;

// The main toolbar of the edit window: the style box, then the frame's command buttons.
class CStyleToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit CStyleToolBar(QWidget* parent = nullptr);

    // Slots after the style box: the frame's actions for the ids, nullptr = separator.
    void Create(COLORREF backColor, COLORREF textColor, const QList<QAction*>& buttons);

    // One item per style of g_model.styleList, in list order; afterwards nothing is selected.
    void FillStyleCombo();
    // The same, keeping the chosen style chosen while it is still in the list.
    void RefreshStyleCombo();

    CStyleCombo* m_wndStyleCombo; // owned by the toolbar
};
