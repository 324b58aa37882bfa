// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "model/CMemo.h"

namespace Ui {
class CTrashDlg;
}

// "削除したﾒﾓを元に戻す": the deleted notes, newest deletion first. Restoring gives each chosen
// record a note window again; deleting for good drops it. The trash file is written at once.
class CTrashDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTrashDlg(QWidget* parent = nullptr);
    ~CTrashDlg() override;

    void OnRestore();
    void OnDelete();

private:
    std::vector<int> SelectedRows() const; // ascending
    void RemoveRows(const std::vector<int>& rows);
    void FillList();

    std::vector<CMemo> m_records;
    std::unique_ptr<Ui::CTrashDlg> m_ui;
};

void RunTrashDialog(QWidget* parent);
