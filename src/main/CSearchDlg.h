// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>
#include <vector>

#include "memo/CMemoWnd.h"

namespace Ui {
class CSearchDlg;
}

// "ﾒﾓの検索": the notes whose shown text contains the typed text, ignoring case, width and
// hiragana against katakana. Choosing one shows it, brings it forward and blinks it; Enter or a
// double click ends the dialog with it for editing. Secret notes stay unlisted.
class CSearchDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSearchDlg(QWidget* parent = nullptr);
    ~CSearchDlg() override;

    CMemoWnd* Chosen() const { return m_chosen; } // after an accepted dialog

private:
    void FillList();
    void OnRowChanged(int row);
    void OnActivated();

    std::vector<QPointer<CMemoWnd>> m_found;
    QPointer<CMemoWnd> m_chosen;
    std::unique_ptr<Ui::CSearchDlg> m_ui;
};

// The note to edit, or null.
CMemoWnd* RunSearchDialog(QWidget* parent);
