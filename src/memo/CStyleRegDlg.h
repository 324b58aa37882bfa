// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <memory>
#include <string>

namespace Ui {
class CStyleRegDlg;
}

// "ｽﾀｲﾙ登録": title and options of a new style taken from a note.
class CStyleRegDlg : public QDialog {
    Q_OBJECT
public:
    explicit CStyleRegDlg(int autoSize, QWidget* parent = nullptr);
    ~CStyleRegDlg() override;

    int m_autoSize;
    int m_makeDefault = 0;
    std::string m_title; // CP932

    void accept() override;

private:
    std::unique_ptr<Ui::CStyleRegDlg> m_ui;
};
