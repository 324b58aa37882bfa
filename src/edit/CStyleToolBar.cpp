// SPDX-License-Identifier: GPL-3.0-or-later
#include "CStyleToolBar.h"

#include <QSignalBlocker>

#include "EditPrompts.h"
#include "ToolBarStyle.h"
#include "model/CStyleList.h"
#include "model/ModelState.h"
#include "resource.h"

// Builds a toolbar around a style box whose items mirror g_model.styleList. The constructor makes
// and labels the box, but it is Create that gives it its colours, fills it and places it ahead of
// the buttons. RefreshStyleCombo wraps FillStyleCombo and carries the choice over by style
// pointer, since indexes can shift.
CStyleToolBar::CStyleToolBar(QWidget* parent)
    : QToolBar(parent)
    , m_wndStyleCombo(new CStyleCombo(this))
{
    setObjectName(QStringLiteral("bar%1").arg(ID_VIEW_MAINBAR));
    setWindowTitle(tr("ﾒｲﾝ"));
    setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    setIconSize(QSize(16, 15));
    m_wndStyleCombo->setObjectName(QStringLiteral("ctl%1").arg(IDC_STYLE_COMBO));
    m_wndStyleCombo->setStatusTip(EditStatusPrompt(IDC_STYLE_COMBO));
    m_wndStyleCombo->setToolTip(EditToolTip(IDC_STYLE_COMBO));
    m_wndStyleCombo->setAccessibleName(EditToolTip(IDC_STYLE_COMBO));
    m_wndStyleCombo->setAccessibleDescription(EditStatusPrompt(IDC_STYLE_COMBO));
    m_wndStyleCombo->setFixedWidth(150);
}

void CStyleToolBar::Create(COLORREF backColor, COLORREF textColor, const QList<QAction*>& buttons)
{
    m_wndStyleCombo->m_curBackColor = backColor;
    m_wndStyleCombo->m_curTextColor = textColor;
    FillStyleCombo();
    addWidget(m_wndStyleCombo);
    addSeparator();
    for (QAction* a : buttons) {
        if (a)
            addAction(a);
        else
            addSeparator();
    }
    MakeToolBarCompact(this);
}

void CStyleToolBar::FillStyleCombo()
{
    const QSignalBlocker block(m_wndStyleCombo);
    m_wndStyleCombo->clear();
    for (const auto& style : g_model.styleList) {
        m_wndStyleCombo->addItem(
            StyleListTitle(style->m_title), QVariant::fromValue(static_cast<void*>(style.get())));
    }
    // QComboBox can make the first item added to an empty box current, so the index is reset after
    // the loop.
    m_wndStyleCombo->setCurrentIndex(-1);
    m_wndStyleCombo->update();
}

void CStyleToolBar::RefreshStyleCombo()
{
    // Read before the refill drops the items. The pointer is only compared, never followed, so its
    // style may already be gone from the list.
    const CMemoStl* chosen = m_wndStyleCombo->SelectedStyle();
    FillStyleCombo();
    for (int i = 0; chosen && i < m_wndStyleCombo->count(); ++i) {
        if (m_wndStyleCombo->StyleAt(i) == chosen) {
            const QSignalBlocker block(m_wndStyleCombo);
            // If the second of three styles was removed while the third was chosen, the choice
            // moves from index 2 to 1.
            m_wndStyleCombo->setCurrentIndex(i);
            break;
        }
    }
}
