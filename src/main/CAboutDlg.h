// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class CAboutDlg;
}

// "ﾊﾞｰｼﾞｮﾝ情報": the program's version, the system and the notes counted by kind.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    ~CAboutDlg() override;

    // The first statistics row: the running system and its kernel.
    static QString SystemRow();

private:
    std::unique_ptr<Ui::CAboutDlg> m_ui;
};

// Runs the dialog modally with g_doc.bBusy held.
void RunVersionDialog(QWidget* parent);
