// SPDX-License-Identifier: GPL-3.0-or-later
#include "CAlarmBar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>

#include "EditPrompts.h"
#include "resource.h"

// Lays out a check box and a date field in one row and passes clicks on the box on as a command.
// The bar keeps no alarm state of its own: the edit frame toggles the note's flag and sets the box
// from it through SetAlarmCheck, and it reads and fills the date field directly.
CAlarmBar::CAlarmBar(QWidget* parent)
    : QWidget(parent)
    , m_check(new QCheckBox(tr("ｱﾗｰﾑ"), this))
    , m_date(new QLineEdit(this))
{
    m_check->setObjectName(QStringLiteral("ctl%1").arg(ID_ALARM));
    m_check->setStatusTip(EditStatusPrompt(ID_ALARM));
    m_date->setObjectName(QStringLiteral("ctl%1").arg(IDC_SCHEDULE));
    m_date->setStatusTip(EditStatusPrompt(IDC_SCHEDULE));
    m_date->setToolTip(EditToolTip(IDC_SCHEDULE));
    m_date->setAccessibleName(EditStatusPrompt(IDC_SCHEDULE));
    m_date->setAccessibleDescription(EditToolTip(IDC_SCHEDULE));
    // Room for "yyyy/mm/dd hh:mm" with a little margin, as the field's 60 dialog units give.
    m_date->setMinimumWidth(m_date->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00 00:00")) + 16);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(m_check);
    layout->addWidget(m_date);
    layout->addStretch(1);

    // The signal clicked comes from a user's click but not from setChecked, so SetAlarmCheck
    // cannot start the command.
    connect(m_check, &QCheckBox::clicked, this, [this] { emit command(ID_ALARM); });
}

void CAlarmBar::SetAlarmCheck(bool on)
{
    const QSignalBlocker block(m_check);
    m_check->setChecked(on);
}
