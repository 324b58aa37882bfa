// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

// The alarm bar: the alarm check box (command 32813) and the scheduled date-time field 1012.
class CAlarmBar : public QWidget {
    Q_OBJECT
public:
    explicit CAlarmBar(QWidget* parent = nullptr);

    QCheckBox* m_check; // ctl32813
    QLineEdit* m_date; // ctl1012

    void SetAlarmCheck(bool on); // without sending the command again

signals:
    void command(int id);
};
