// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <memory>
#include <string>

namespace Ui {
class CPPCommon;
}
class CSettingBinder;
class CUpDownEdit;

// "共通設定": arranging, the tray icon, the grid and the deletion log. Works on copies of the
// settings taken by the constructor; nothing changes in the program before the sheet's OK.
class CPPCommon : public QWidget {
    Q_OBJECT
public:
    explicit CPPCommon(QWidget* parent = nullptr);
    ~CPPCommon() override;

    // Controls into the members. A gap or grid spacing that is not an integer in its range is
    // refused with a message and the field is selected; the check boxes and texts are taken anyway.
    // A disabled field is not checked and keeps its last valid value.
    bool SaveData();
    void LoadData(); // members into the controls

    int m_nMemoGap;
    int m_bSortNew;
    int m_bSortDel;
    int m_bSortCont;
    int m_bSortPos; // 0 or 1
    int m_bDelConf;
    int m_bIMEMode;
    int m_bTaskBar;
    int m_bAllDesktops;
    int m_bGrid;
    int m_nGridSize;
    int m_bGridSort;
    int m_nTaskIcon;
    std::string m_strLogPath; // file-system bytes, as typed
    int m_bAutostart; // read from the autostart entry, not from the settings

private:
    void OnSelChangeTaskIcon(int index);
    void OnGridClicked();
    void SaveChecks();
    bool GapEditable() const;
    bool SpacingEditable() const;
    void EnableControls();

    std::unique_ptr<Ui::CPPCommon> m_ui;
    CSettingBinder* m_bindings;
};
