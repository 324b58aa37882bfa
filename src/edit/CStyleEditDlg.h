// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <memory>

class CMemoStl;

namespace Ui {
class CStyleEditDlg;
}

// "ｽﾀｲﾙ編集": renames, re-templates, reorders and deletes the styles of g_model.styleList.
// Every change takes effect at once; closing cannot undo it.
class CStyleEditDlg : public QDialog {
    Q_OBJECT
public:
    explicit CStyleEditDlg(QWidget* parent = nullptr);
    ~CStyleEditDlg() override;

    CMemoStl* m_current = nullptr; // the style shown in the fields
    int m_curIndex = 0; // its row

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int FillList();
    void UpdateControls();
    void LoadSelection();
    void SelectRow(int row);
    int SelectedRow() const;

    void OnTitleKillFocus();
    void OnTemplateKillFocus();
    void OnAutoSize();
    void OnDelete();
    void OnMove(int step);

    std::unique_ptr<Ui::CStyleEditDlg> m_ui;
    bool m_filling = false; // programmatic list changes are not the user's selection
    bool m_closed = false;
};

// Runs the dialog modally; the caller keeps g_doc.bBusy and saves the style file afterwards.
void RunStyleEditDialog(QWidget* parent);
